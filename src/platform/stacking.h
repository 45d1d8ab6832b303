#pragma once

class QWidget;

namespace nbx {

// Puts a control's newly parented widget where the stored order and its kind
// place it among its siblings.
void StackAsStored(QWidget* widget);

} // namespace nbx
