/*
 * Bench is a Form whose BuildControls creates a white 4000-twip plot box, three auto-sized labels,
 * a short line, three text boxes and two command buttons, and keeps pointers to them in a heap
 * Controls struct that ReleaseControls drops. Each text box's key press goes through key() to the
 * optional onKey hook. The hook gets the key code by reference and the box it came from, so a test
 * can inspect or change keys. FacilitiesTest gives each test a Bench that is shown after
 * UiTest::SetUp.
 */
#pragma once

#include "platform/form.h"
#include "support/ui_test.h"

#include <functional>
#include <memory>

namespace nbx::test {

// A small window with a plot box, a few labels, two answer boxes and a button
// column, for the shared exercise facilities.
class Bench final : public Form {
public:
    Bench() : Form(QStringLiteral("Bench"), FormSpec{.caption = QStringLiteral("Bench")}) {}

    // BuildControls sets every one of these pointers.
    struct Controls {
        PictureBox* plot;
        Label* a;
        Label* b;
        Label* c;
        LineShape* bar;
        TextBox* box1;
        TextBox* box2;
        TextBox* box3;
        CommandButton* newExercise;
        CommandButton* ok;
    };
    // It is null until BuildControls runs and is reset on release; the boxes' key lambdas read
    // through it, so they act only while the controls exist.
    std::unique_ptr<Controls> ui;
    // The key hook of the three boxes.
    std::function<void(int&, TextBox&)> onKey;

protected:
    void BuildControls(Layout& l) override {
        ui = std::make_unique<Controls>();
        ui->plot = l.add(PictureBoxSpec{.name = "plot",
                                        .left = 0,
                                        .top = 0,
                                        .width = 4000,
                                        .height = 4000,
                                        .backColor = Qt::white});
        // Labels are auto-sized at height 255, so their width follows the caption; the formula
        // tests rely on that.
        const auto autoLabel = [](const char* name, float left, float top) {
            return LabelSpec{
                .name = name, .left = left, .top = top, .height = 255, .autoSize = true};
        };
        ui->a = l.add(autoLabel("a", 4200, 0));
        ui->b = l.add(autoLabel("b", 4200, 300));
        ui->c = l.add(autoLabel("c", 4200, 600));
        // The bar is a horizontal line at y 280 from 0 to 100, which the fraction helpers move and
        // stretch.
        ui->bar = l.add(LineShapeSpec{.name = "bar", .x1 = 0, .y1 = 280, .x2 = 100, .y2 = 280});
        ui->box1 = l.add(TextBoxSpec{.name = "box1",
                                     .left = 0,
                                     .top = 4200,
                                     .width = 735,
                                     .height = 285,
                                     .onKeyPress = [this](int& k) { key(k, *ui->box1); }});
        ui->box2 = l.add(TextBoxSpec{.name = "box2",
                                     .left = 900,
                                     .top = 4200,
                                     .width = 735,
                                     .height = 285,
                                     .onKeyPress = [this](int& k) { key(k, *ui->box2); }});
        ui->box3 = l.add(TextBoxSpec{.name = "box3",
                                     .left = 1800,
                                     .top = 4200,
                                     .width = 735,
                                     .height = 285,
                                     .onKeyPress = [this](int& k) { key(k, *ui->box3); }});
        ui->newExercise = l.add(CommandButtonSpec{.name = "newExercise",
                                                  .left = 6000,
                                                  .top = 0,
                                                  .width = 1455,
                                                  .height = 495,
                                                  .caption = "&Ny opgave"});
        ui->ok = l.add(CommandButtonSpec{.name = "ok",
                                         .left = 6000,
                                         .top = 600,
                                         .width = 1455,
                                         .height = 495,
                                         .caption = "&OK"});
    }
    void ReleaseControls() override { ui.reset(); }

private:
    // Without a hook the key passes through unchanged.
    void key(int& k, TextBox& box) {
        if (onKey)
            onKey(k, box);
    }
};

class FacilitiesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form.Show();
    }
    Bench form;
};

} // namespace nbx::test
