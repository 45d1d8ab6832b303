#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// Help page 1: what the program is for and how an exercise is used.
class Form1 final : public Form {
public:
    Form1();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        PictureBox* Picture1 = nullptr;
        Label* Label1 = nullptr;
        Label* Label2 = nullptr;
        Label* Label3 = nullptr;
        Label* Label4 = nullptr;
        Label* Label5 = nullptr;
        Label* Label12 = nullptr;
        Label* Label10 = nullptr;
        Label* Label8 = nullptr;
        Label* Label6 = nullptr;
        Label* Label7 = nullptr;
        Label* Label11 = nullptr;
        Label* Label9 = nullptr;
        CommandButton* Command1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Command1_Click(); // "&Næste side >"

    // The caption of Label9: the use of an exercise, with runs of blanks left
    // open for the bold button names laid over it.
    static QString UsageText();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;

private:
    void layNamesIntoGaps();
};

} // namespace nbx
