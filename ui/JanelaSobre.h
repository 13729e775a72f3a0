// The about window: the product name and the author credit.
#pragma once

#include <QDialog>

class TFormSobre : public QDialog {
    Q_OBJECT

public:
    explicit TFormSobre(QWidget* APai = nullptr);
};
