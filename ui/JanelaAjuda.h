// The help window: the rules, how to play, the tips and what each button does.
#pragma once

#include <QDialog>

class QTextEdit;

namespace ombrix {

class TFormAjuda : public QDialog {
    Q_OBJECT

public:
    explicit TFormAjuda(QWidget* APai = nullptr);

protected:
    void showEvent(QShowEvent* AEvento) override;

private:
    void ConstruirTextoAjuda();

    QTextEdit* FTexto;
};

} // namespace ombrix
