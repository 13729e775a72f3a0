// The about window: the product name and the author credit.
#pragma once

#include <QDialog>

namespace ombrix {

class TFormSobre : public QDialog {
    Q_OBJECT

public:
    explicit TFormSobre(QWidget* APai = nullptr);
};

} // namespace ombrix
