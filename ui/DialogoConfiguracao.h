// The configuration dialog: size and level of new puzzles, and the options of the batch PDF.
// It keeps no settings of its own; the main window hands them over and takes them back.
#pragma once

#include "logic/geracao/Lote.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

namespace ombrix {

class TFormConfiguracao : public QDialog {
    Q_OBJECT

public:
    explicit TFormConfiguracao(QWidget* APai = nullptr);

    void DefinirConfiguracaoPuzzle(int AIndiceTamanho, TOmbrixDificuldade ANivel);
    void CarregarConfiguracaoPuzzle(int& AIndiceTamanho, TOmbrixDificuldade& ANivel) const;
    void DefinirConfiguracaoLote(int AIndiceTamanho, TModoDificuldadeLote AModo,
                                 TOmbrixDificuldade ADificuldade, int AQuantidade,
                                 const QString& ATitulo);
    void CarregarConfiguracaoLote(int& AIndiceTamanho, TModoDificuldadeLote& AModo,
                                  TOmbrixDificuldade& ADificuldade, int& AQuantidade,
                                  QString& ATitulo) const;
    // The count's minimum: 4 for a progressive batch, 1 otherwise; the count is raised to it.
    void ActualizarMinimoQuantidade();

private:
    QButtonGroup* FTamanhoLote;
    QButtonGroup* FDificuldadeLote;
    QSpinBox* FQuantidade;
    QLineEdit* FTitulo;
    QButtonGroup* FTamanho;
    QButtonGroup* FNivel;
};

} // namespace ombrix
