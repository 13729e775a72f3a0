// "Novo puzzle à mão": a board of N × N where an author types the numbers of a puzzle, beside the
// picture they were read from when there is one. As they type, the solutions are counted off the
// window's thread (typing never waits for it): none, one (with its level, and the puzzle may be
// played, saved or exported), two or more (the cells where two solutions differ outlined), or the
// search gave up.
#pragma once

#include "logic/ficheiros/Importar.h"
#include "ui/Dialogos.h"
#include "ui/VistaFoto.h"

#include <QFutureWatcher>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;

namespace ombrix {

// The numbers as typed: digits, two-digit numbers up to N, Backspace, Delete, the arrows.
class TGrelhaEditor : public QTableWidget {
    Q_OBJECT

public:
    explicit TGrelhaEditor(QWidget* APai = nullptr);
    // An empty board of N × N, or the numbers given (0: empty), the unsure cells marked.
    void Preencher(int ATamanho, const std::vector<std::int32_t>& AValores,
                   const std::vector<bool>& AInseguras);
    int Tamanho() const { return rowCount(); }
    std::int32_t Valor(int ARow, int ACol) const;
    std::vector<std::int32_t> Valores() const;
    bool Insegura(int ARow, int ACol) const;
    // The cells where two solutions differ (row-major), outlined.
    void Contornar(const std::vector<std::int32_t>& ACelulas);
    bool Contornada(int ARow, int ACol) const;

signals:
    void ValoresMudaram();

protected:
    void keyPressEvent(QKeyEvent* AEvento) override;

private:
    void Escrever(int ARow, int ACol, std::int32_t AValor);
    // The current cell becomes AValor, as typed; a number complete moves on to the next cell.
    void Mudar(std::int32_t AValor);
    // Makes cell ACelula (row-major) current; false when there is none.
    bool IrPara(int ACelula);
    // The number being typed in the current cell can take a second digit.
    bool FPrimeiroDigito = false;
};

class TFormEditor : public QWidget {
    Q_OBJECT

public:
    // What "Jogar" does with a puzzle of one solution; false when it was not taken.
    using TJogar = std::function<bool(std::unique_ptr<TOmbrixBoard>, TOmbrixDificuldade)>;

    TFormEditor(TDialogos& ADialogos, TJogar AJogar, QWidget* APai = nullptr);
    ~TFormEditor() override;

    // An empty board, or the numbers read from a picture shown beside it.
    void Comecar(int ATamanho);
    void Comecar(int ATamanho, const std::vector<std::int32_t>& AValores, TFotoNoEditor AFoto);

    TGrelhaEditor* Grelha() const { return FGrelha; }
    // The folder its save dialogs open in.
    void DefinirPastaInicial(const QString& APasta);
    // The count's line, as shown and spoken.
    QString TextoSolucoes() const;
    // From a change until the count of the last numbers is shown.
    bool ContagemEmCurso() const { return FContando; }
    // True when it may close: nothing typed since it began, was saved or played, or the author
    // agrees to lose it.
    bool PodeFechar();

protected:
    void closeEvent(QCloseEvent* AEvento) override;
    void keyPressEvent(QKeyEvent* AEvento) override;

signals:
    // The count became of another kind (unfinished, none, one, several, given up): a line for
    // screen readers to speak wherever the focus is; not every typed number is one.
    void ContagemMudou(const QString& ATexto);

private:
    struct TContagem;
    void Mudou();
    void Contar();
    void MostrarContagem(TContagem& AContagem);
    void JogarClick();
    void GuardarClick();
    void ExportarClick();
    // The puzzle of one solution, as last counted.
    std::unique_ptr<TOmbrixBoard> Jogo() const;
    bool EscolherOndeGravar(TDialogoFicheiro& ADialogo);
    void Informar(const QString& ATexto);
    // The first size: a 15 × 15 grid whole, and a picture beside it when there is one, within
    // the screen.
    QSize TamanhoInicial(bool AComFoto) const;

    TDialogos& FDialogos;
    TJogar FJogar;
    QSpinBox* FTamanho = nullptr;
    TGrelhaEditor* FGrelha = nullptr;
    TVistaFoto* FVista = nullptr;
    QLabel* FSolucoes = nullptr;
    QLabel* FInformacao = nullptr;
    QPushButton* FBotaoJogar = nullptr;
    QPushButton* FBotaoGuardar = nullptr;
    QPushButton* FBotaoExportar = nullptr;
    QFutureWatcher<std::shared_ptr<TContagem>> FVigia;
    std::shared_ptr<std::atomic<bool>> FCancelar = std::make_shared<std::atomic<bool>>(false);
    bool FPendente = false;   // typed again while a count ran
    bool FPorGuardar = false; // numbers typed since it began, was saved or played
    bool FContando = false;
    int FTipoContagem = -1; // the kind of count last spoken; -1 for none yet
    std::shared_ptr<TContagem> FUltima;
    TDialogoFicheiro FDialogoObx{QStringLiteral("Ombrix (*.obx)"), true, {}, {}};
    TDialogoFicheiro FDialogoPdf{QStringLiteral("PDF (*.pdf)"), true, {}, {}};
};

} // namespace ombrix
