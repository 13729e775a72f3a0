/*
 * Lets an author type a puzzle into a grid and keeps a count of its solutions up to date. Each
 * typed change goes from the grid's keyPressEvent through Mudar and the ValoresMudaram signal to
 * the window's Mudou, which disables the buttons and has Contar run on a copy of the numbers in
 * another thread. FVigia brings the result back to the window's thread, where it is either dropped
 * for a newer count or shown by MostrarContagem and kept in FUltima. Playing, saving and exporting
 * all take their board from Jogo, which gives one only when the latest count found a single
 * solution. One of the Comecar methods has to fill the grid before the window is used.
 */
#include "ui/EditorPuzzle.h"

#include "logic/jogo/Fachada.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "logic/tabuleiro/FraseJogada.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "ui/Estilo.h"
#include "ui/JanelaComum.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace ombrix {

namespace {

// Both marks live in the grid's items: Preencher sets the unsure one and Mudar clears it, while
// Contornar rewrites the other for the whole board.
constexpr int PapelInsegura = Qt::UserRole;
constexpr int PapelContornada = Qt::UserRole + 1;
constexpr std::int32_t LadoMinimo = 5;
constexpr std::int32_t LadoMaximo = 15;

// Outlines the cells where two solutions differ.
class TDelegadoEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* APintor, const QStyleOptionViewItem& AOpcao,
               const QModelIndex& AIndice) const override {
        // The cell is painted first so that the outline lies over its background and number.
        QStyledItemDelegate::paint(APintor, AOpcao, AIndice);
        if (!AIndice.data(PapelContornada).toBool())
            return;
        APintor->save();
        APintor->setPen(QPen(QColor(200, 0, 0), 3));
        // The inset keeps the 3 pixel line inside the cell, where the painting of its neighbours
        // does not cover it.
        APintor->drawRect(AOpcao.rect.adjusted(2, 2, -2, -2));
        APintor->restore();
    }
};

} // namespace

// ------------------------------------------------------------------ the board

TGrelhaEditor::TGrelhaEditor(QWidget* APai) : QTableWidget(APai) {
    setObjectName(QStringLiteral("GrelhaEditor"));
    setAccessibleName(QStringLiteral("Números do puzzle"));
    // With no cell editor to open, the digits reach keyPressEvent, which does all the writing.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(new TDelegadoEditor(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    QFont letra = font();
    letra.setBold(true);
    setFont(letra);
    // However the current cell changes, by arrow, mouse or IrPara, the number begun is over:
    // coming back to a 1 and typing 2 writes 2, not 12.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { FPrimeiroDigito = false; });
}

void TGrelhaEditor::Preencher(int ATamanho, const std::vector<std::int32_t>& AValores,
                              const std::vector<bool>& AInseguras) {
    // Filling is not typing. The blocker also holds back currentCellChanged, so FPrimeiroDigito is
    // reset by hand below and whoever follows the current cell must be told separately.
    const QSignalBlocker bloqueio(this);
    clear();
    setRowCount(ATamanho);
    setColumnCount(ATamanho);
    for (int r = 0; r < ATamanho; ++r)
        for (int c = 0; c < ATamanho; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            const std::size_t i = static_cast<std::size_t>(r * ATamanho + c);
            // Both lists may be shorter than the board, or empty: cells beyond their end are sure
            // and have no number.
            item->setData(PapelInsegura, i < AInseguras.size() && AInseguras[i]);
            // The item goes into the table with its unsure mark set before Escrever runs, because
            // Escrever finds it by row and column and takes the colour from that mark.
            setItem(r, c, item);
            Escrever(r, c, i < AValores.size() ? AValores[i] : 0);
        }
    setCurrentCell(0, 0);
    FPrimeiroDigito = false;
}

std::int32_t TGrelhaEditor::Valor(int ARow, int ACol) const {
    // Needs an item in the cell, which Preencher makes for the whole board. An empty text converts
    // to 0, the value of a cell without a number.
    return item(ARow, ACol)->text().toInt();
}

std::vector<std::int32_t> TGrelhaEditor::Valores() const {
    std::vector<std::int32_t> valores;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            valores.push_back(Valor(r, c));
    return valores;
}

bool TGrelhaEditor::Insegura(int ARow, int ACol) const {
    return item(ARow, ACol)->data(PapelInsegura).toBool();
}

bool TGrelhaEditor::Contornada(int ARow, int ACol) const {
    return item(ARow, ACol)->data(PapelContornada).toBool();
}

void TGrelhaEditor::Contornar(const std::vector<std::int32_t>& ACelulas) {
    const int n = rowCount();
    // The whole board is rewritten, so an empty list removes the outlines. With n = 5, index 7 is
    // row 1, column 2, counted from 0.
    for (int i = 0; i < n * n; ++i)
        item(i / n, i % n)
            ->setData(PapelContornada,
                      std::find(ACelulas.begin(), ACelulas.end(), i) != ACelulas.end());
}

// The cell's number, its colour and its name for a screen reader: "linha 2, coluna 3: 5".
void TGrelhaEditor::Escrever(int ARow, int ACol, std::int32_t AValor) {
    QTableWidgetItem* celula = item(ARow, ACol);
    // Numbers above N are written as they are; it is the count that treats them as still to be
    // filled in.
    celula->setText(AValor > 0 ? QString::number(AValor) : QString());
    const bool insegura = celula->data(PapelInsegura).toBool();
    celula->setBackground(insegura ? QColor(255, 214, 140) : QColor(Qt::white));
    QString nome = QString::fromStdString(NomeCelula(ARow, ACol)) + QStringLiteral(": ") +
                   (AValor > 0 ? QString::number(AValor) : QStringLiteral("vazia"));
    if (insegura)
        nome += QStringLiteral(", leitura insegura");
    celula->setData(Qt::AccessibleTextRole, nome);
}

void TGrelhaEditor::keyPressEvent(QKeyEvent* AEvento) {
    const int r = currentRow();
    const int c = currentColumn();
    if (r < 0 || c < 0)
        return QTableWidget::keyPressEvent(AEvento);
    const int n = rowCount();
    const QString texto = AEvento->text();
    if (texto.size() == 1 && texto[0].isDigit()) {
        const std::int32_t digito = texto[0].digitValue();
        // On a board of 12, a 1 followed by 2 makes 12 in the same cell. A 1 followed by 5 would
        // make 15, so the 1 stays and the 5 goes to the next cell. A 0 is accepted only here, to
        // make 10; elsewhere it is swallowed without a change.
        if (FPrimeiroDigito && Valor(r, c) * 10 + digito <= n) {
            Mudar(Valor(r, c) * 10 + digito);
        } else if (digito > 0) {
            // A digit that cannot join the number before it starts the next cell's.
            if (FPrimeiroDigito)
                IrPara(r * n + c + 1); // at the last cell, the number starts anew there
            Mudar(digito);
        }
    } else if (AEvento->key() == Qt::Key_Backspace) {
        // An empty cell goes back to the one before and takes its last digit.
        if (Valor(r, c) == 0 && !IrPara(r * n + c - 1))
            return;
        // The current cell is read again because IrPara may just have moved it.
        Mudar(Valor(currentRow(), currentColumn()) / 10);
    } else if (AEvento->key() == Qt::Key_Delete) {
        Mudar(0);
        FPrimeiroDigito = false;
    } else {
        return QTableWidget::keyPressEvent(AEvento);
    }
}

bool TGrelhaEditor::IrPara(int ACelula) {
    const int n = rowCount();
    // Refusing an index outside the board is what stops the advance at the last cell and the
    // Backspace at the first.
    if (ACelula < 0 || ACelula >= n * n)
        return false;
    // A real move emits currentCellChanged, which clears FPrimeiroDigito.
    setCurrentCell(ACelula / n, ACelula % n);
    return true;
}

void TGrelhaEditor::Mudar(std::int32_t AValor) {
    const int r = currentRow();
    const int c = currentColumn();
    // A number typed over an unsure reading is the author's own.
    item(r, c)->setData(PapelInsegura, false);
    // Comes after the mark is cleared, since the colour and the spoken name are derived from it.
    Escrever(r, c, AValor);
    // Sent once the number is in place, because the window reads the whole grid while handling it.
    emit ValoresMudaram();
    const int n = rowCount();
    // A number that can take no other digit is done: the next cell follows, the row after the
    // last column. A 1 on a board of 10 or more may still become 10 to 15.
    FPrimeiroDigito = AValor > 0 && AValor * 10 <= n;
    // On a board of 5 any digit moves on at once. In the last cell, index 24, the move to 25 is
    // refused, so the cell stays current and the next digit replaces its number.
    if (AValor > 0 && !FPrimeiroDigito)
        IrPara(r * n + c + 1);
}

// ------------------------------------------------------------------ the window

struct TFormEditor::TContagem {
    std::int32_t Tamanho = 0;
    std::int32_t PorPreencher = 0; // cells without a number from 1 to N: not counted
    // Left as constructed when PorPreencher is above 0, so PorPreencher has to be tested before
    // anything here is read.
    TOmbrixImportacao Importacao;
    // Row-major indexes, filled only when there are two solutions or more.
    std::vector<std::int32_t> Disputa;
};

TFormEditor::TFormEditor(TDialogos& ADialogos, TJogar AJogar, QWidget* APai)
    : QWidget(APai, Qt::Window), FDialogos(ADialogos), FJogar(std::move(AJogar)) {
    setObjectName(QStringLiteral("EditorPuzzle"));
    setWindowTitle(QStringLiteral("Novo puzzle à mão - Ombrix"));

    FTamanho = new QSpinBox(this);
    FTamanho->setObjectName(QStringLiteral("SpinTamanho"));
    // This raises the box's value from 0 to 5 before its handler is connected, so the constructor
    // builds no board and starts no count.
    FTamanho->setRange(LadoMinimo, LadoMaximo);
    FTamanho->setAccessibleName(QStringLiteral("Tamanho"));
    auto* rotulo = new QLabel(QStringLiteral("&Tamanho:"), this);
    rotulo->setBuddy(FTamanho);
    FGrelha = new TGrelhaEditor(this);
    FVista = new TVistaFoto(this);
    FVista->hide();
    FSolucoes = new QLabel(this);
    FSolucoes->setObjectName(QStringLiteral("LabelSolucoes"));
    FSolucoes->setWordWrap(true);
    FInformacao = new QLabel(this);
    FInformacao->setObjectName(QStringLiteral("LabelInformacao"));
    FInformacao->setWordWrap(true);
    FBotaoJogar = new QPushButton(QStringLiteral("&Jogar"), this);
    FBotaoJogar->setObjectName(QStringLiteral("BotaoJogar"));
    FBotaoGuardar = new QPushButton(QStringLiteral("&Guardar"), this);
    FBotaoGuardar->setObjectName(QStringLiteral("BotaoGuardar"));
    FBotaoExportar = new QPushButton(QStringLiteral("&Exportar Puzzle"), this);
    FBotaoExportar->setObjectName(QStringLiteral("BotaoExportar"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo);
    topo->addWidget(FTamanho);
    topo->addStretch(1);
    auto* centro = new QHBoxLayout;
    centro->addWidget(FGrelha, 1);
    centro->addWidget(FVista, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(FBotaoJogar);
    botoes->addWidget(FBotaoGuardar);
    botoes->addWidget(FBotaoExportar);
    botoes->addStretch(1);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(topo);
    disposicao->addLayout(centro, 1);
    disposicao->addWidget(FSolucoes);
    disposicao->addLayout(botoes);
    disposicao->addWidget(FInformacao);

    connect(FTamanho, &QSpinBox::valueChanged, this, [this](int ATamanho) {
        // Nothing to do when the grid already has this size; otherwise the refill would drop the
        // unsure marks and the picture for no change.
        if (ATamanho == FGrelha->Tamanho())
            return;
        // The numbers that still fit stay where they were.
        const int antigo = FGrelha->Tamanho();
        // Read before Preencher clears the grid. Row and column are kept, not the index: going
        // from 6 to 5, the cell at row 1, column 2 moves from index 8 to 7, and any 6 is dropped
        // as too large for the new board.
        const std::vector<std::int32_t> antes = FGrelha->Valores();
        std::vector<std::int32_t> valores(static_cast<std::size_t>(ATamanho * ATamanho), 0);
        for (int r = 0; r < std::min(antigo, ATamanho); ++r)
            for (int c = 0; c < std::min(antigo, ATamanho); ++c)
                if (antes[r * antigo + c] <= ATamanho)
                    valores[r * ATamanho + c] = antes[r * antigo + c];
        FVista->hide();
        // No unsure marks are passed on, and the picture is hidden, as neither matches the resized
        // board.
        FGrelha->Preencher(ATamanho, valores, {});
        Mudou();
    });
    connect(FGrelha, &TGrelhaEditor::ValoresMudaram, this, [this] {
        FPorGuardar = true;
        Mudou();
    });
    connect(FGrelha, &QTableWidget::currentCellChanged, this,
            [this](int ARow, int ACol) { FVista->Realcar(ARow, ACol); });
    connect(&FVigia, &QFutureWatcher<std::shared_ptr<TContagem>>::finished, this, [this] {
        auto contagem = FVigia.result();
        // Numbers changed during the count make its result stale: it is dropped unseen and a new
        // count starts, with FContando still true.
        if (FPendente)
            return Contar();
        FContando = false;
        MostrarContagem(*contagem);
    });
    connect(FBotaoJogar, &QPushButton::clicked, this, &TFormEditor::JogarClick);
    connect(FBotaoGuardar, &QPushButton::clicked, this, &TFormEditor::GuardarClick);
    connect(FBotaoExportar, &QPushButton::clicked, this, &TFormEditor::ExportarClick);
    resize(TamanhoInicial(false));
}

QSize TFormEditor::TamanhoInicial(bool AComFoto) const {
    // A cell of about two lines of text, room for the largest grid, and for a picture as large
    // beside it; the lines and buttons below take some more.
    const int grelha = LadoMaximo * fontMetrics().height() * 2;
    const int abaixo = fontMetrics().height() * 10;
    return DentroDoEcra(QSize(grelha * (AComFoto ? 2 : 1) + 40, grelha + abaixo));
}

TFormEditor::~TFormEditor() {
    // Raising the flag shortens the wait, though only the search for differing cells is given it;
    // a running Importar has to finish by itself.
    FCancelar->store(true);
    FVigia.waitForFinished();
}

void TFormEditor::Comecar(int ATamanho) {
    FVista->hide();
    // Without the blocker, the handler of the size box would first refill the grid with the old
    // numbers and count those.
    const QSignalBlocker bloqueio(FTamanho);
    FTamanho->setValue(ATamanho);
    FGrelha->Preencher(ATamanho, {}, {});
    FInformacao->clear();
    FPorGuardar = false;
    FTipoContagem = -1;  // a new board's first count is spoken
    FGrelha->setFocus(); // numbers can be typed at once
    Mudou();
}

void TFormEditor::Comecar(int ATamanho, const std::vector<std::int32_t>& AValores,
                          TFotoNoEditor AFoto) {
    const QSignalBlocker bloqueio(FTamanho);
    FTamanho->setValue(ATamanho);
    // The unsure marks are read here, before the next line moves AFoto away.
    FGrelha->Preencher(ATamanho, AValores, AFoto.Inseguras);
    FVista->Mostrar(std::move(AFoto), ATamanho);
    // Preencher kept its change of current cell silent, so the first cell is highlighted in the
    // picture from here.
    FVista->Realcar(0, 0);
    FVista->show();
    // Widened to show the picture beside the grid, as large.
    const QSize alvo = TamanhoInicial(true);
    // The window only grows: one already wide enough keeps the size the user gave it.
    if (width() < alvo.width())
        resize(alvo.width(), std::max(height(), alvo.height()));
    FInformacao->clear();
    FPorGuardar = false;
    FTipoContagem = -1;  // a new board's first count is spoken
    FGrelha->setFocus(); // numbers can be typed at once
    Mudou();
}

QString TFormEditor::TextoSolucoes() const {
    return FSolucoes->text();
}

void TFormEditor::Mudou() {
    // The buttons stay off until MostrarContagem finds a single solution, and the outlines go at
    // once because they belong to the earlier numbers.
    FBotaoJogar->setEnabled(false);
    FBotaoGuardar->setEnabled(false);
    FBotaoExportar->setEnabled(false);
    FGrelha->Contornar({});
    FSolucoes->setText(QStringLiteral("A contar as soluções…"));
    if (FVigia.isRunning()) {
        // The count under way is of numbers already changed: it is stopped where it can be and
        // the latest numbers counted once it ends.
        FCancelar->store(true);
        // However many keys are typed during one count, a single new count follows it, reading the
        // grid as it is by then.
        FPendente = true;
        return;
    }
    Contar();
}

void TFormEditor::Contar() {
    FPendente = false;
    FContando = true;
    // A fresh flag for each count, as the previous one may have been left raised. The worker holds
    // its own reference, so replacing the member does not disturb it.
    FCancelar = std::make_shared<std::atomic<bool>>(false);
    const int n = FGrelha->Tamanho();
    // The numbers are copied here, on the window's thread; the worker touches neither the grid nor
    // the window.
    FVigia.setFuture(QtConcurrent::run([n, valores = FGrelha->Valores(), cancelar = FCancelar] {
        auto contagem = std::make_shared<TContagem>();
        contagem->Tamanho = n;
        // Counts empty cells and numbers too large alike: on a board of 5, a 0 and a 9 are two
        // cells to fill. With even one of them, no search is made.
        contagem->PorPreencher = static_cast<std::int32_t>(std::count_if(
            valores.begin(), valores.end(), [n](std::int32_t v) { return v < 1 || v > n; }));
        if (contagem->PorPreencher > 0)
            return contagem;
        TOmbrixBoard numeros(n);
        numeros.SetValues(valores);
        contagem->Importacao = Importar(numeros);
        if (contagem->Importacao.Solucoes > 1)
            contagem->Disputa = CelulasEmDisputa(numeros, [cancelar] { return cancelar->load(); });
        // A stopped count returns normally as well, perhaps with an incomplete list; FPendente,
        // raised along with the flag in Mudou, keeps it from being shown.
        return contagem;
    }));
}

void TFormEditor::MostrarContagem(TContagem& AContagem) {
    const TOmbrixImportacao& importacao = AContagem.Importacao;
    QString texto;
    // The order matters: an unfinished board has a default Importacao that must not be read as a
    // result, and a search that gave up after finding several solutions still counts as several.
    // The same order is repeated for the kind below.
    if (AContagem.PorPreencher > 0)
        texto = QString::fromStdString(
            Formatar("Soluções: por contar; falta escrever o número de %s.",
                     Contagem(AContagem.PorPreencher, "célula", "células").c_str()));
    else if (importacao.Unica())
        texto = QStringLiteral("Soluções: uma. Nível: %1.").arg(NomeNivel(importacao.Dificuldade));
    else if (importacao.Solucoes > 1)
        texto = QStringLiteral("Soluções: duas ou mais; as células contornadas mudam de uma para "
                               "a outra.");
    else if (importacao.Desistiu)
        texto = QStringLiteral("Soluções: a procura desistiu.");
    else
        texto = QStringLiteral("Soluções: nenhuma.");
    // Its kind is told before the count is moved away: moved, it would read as none.
    const int tipo = AContagem.PorPreencher > 0 ? 0
                     : importacao.Unica()       ? 1
                     : importacao.Solucoes > 1  ? 2
                     : importacao.Desistiu      ? 3
                                                : 4;
    FGrelha->Contornar(AContagem.Disputa);
    FUltima = std::make_shared<TContagem>(std::move(AContagem));
    const bool unica = FUltima->Importacao.Unica();
    FBotaoJogar->setEnabled(unica);
    FBotaoGuardar->setEnabled(unica);
    FBotaoExportar->setEnabled(unica);
    if (tipo != FTipoContagem) {
        FTipoContagem = tipo;
        emit ContagemMudou(texto);
    }
    // The accessible name keeps the last result while the label shows that a count is under way.
    // When the new count says the same, only the visible text is restored, and nothing is spoken
    // again.
    if (texto == FSolucoes->accessibleName())
        return FSolucoes->setText(texto);
    FSolucoes->setText(texto);
    // Spoken when it changes, wherever the focus is.
    FSolucoes->setAccessibleName(texto);
    QAccessibleEvent mudou(FSolucoes, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&mudou);
}

std::unique_ptr<TOmbrixBoard> TFormEditor::Jogo() const {
    // FUltima survives while newer numbers are being counted, so FContando is needed to refuse a
    // puzzle that is no longer the one on the grid.
    if (!FUltima || !FUltima->Importacao.Unica() || FContando)
        return nullptr;
    // The caller gets its own copy, which leaves FUltima ready for playing, saving or exporting
    // again.
    return FUltima->Importacao.Board->Clone();
}

void TFormEditor::JogarClick() {
    // If FJogar does not take the puzzle, the numbers still count as unsaved and closing asks
    // about them.
    if (auto jogo = Jogo(); jogo && FJogar(std::move(jogo), FUltima->Importacao.Dificuldade))
        FPorGuardar = false;
}

bool TFormEditor::PodeFechar() {
    // Only button 0, the one that closes, agrees to the loss; dismissing the box gives -1 and
    // keeps the editor open.
    return !FPorGuardar ||
           FDialogos.Perguntar(QStringLiteral("Os números escritos no editor não foram guardados "
                                              "nem jogados. Fechar o editor e perdê-los?"),
                               {QStringLiteral("Fechar"), QStringLiteral("Cancelar")}) == 0;
}

void TFormEditor::closeEvent(QCloseEvent* AEvento) {
    if (!PodeFechar()) {
        AEvento->ignore();
        return;
    }
    FPorGuardar = false; // asked once: the main window closing after it does not ask again
    QWidget::closeEvent(AEvento);
}

void TFormEditor::keyPressEvent(QKeyEvent* AEvento) {
    // Escape closes it, as it does a dialog.
    if (AEvento->key() == Qt::Key_Escape && AEvento->modifiers() == Qt::NoModifier) {
        // Goes through closeEvent, so Escape asks about unsaved numbers too.
        close();
        return;
    }
    QWidget::keyPressEvent(AEvento);
}

void TFormEditor::Informar(const QString& ATexto) {
    FInformacao->setText(ATexto);
    // The name and the event make screen readers speak the message although the focus stays
    // elsewhere.
    FInformacao->setAccessibleName(ATexto);
    QAccessibleEvent mudou(FInformacao, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&mudou);
}

void TFormEditor::DefinirPastaInicial(const QString& APasta) {
    // Both dialogs start from this folder, then each follows its own last choice.
    FDialogoObx.Pasta = APasta;
    FDialogoPdf.Pasta = APasta;
}

bool TFormEditor::EscolherOndeGravar(TDialogoFicheiro& ADialogo) {
    if (!FDialogos.EscolherFicheiro(ADialogo))
        return false;
    ADialogo.Pasta = QFileInfo(ADialogo.Ficheiro).absolutePath(); // the next save starts there
    // A new name needs no question. For an existing file only the first button, index 0, goes on;
    // the other one or a dismissed box gives up the save.
    return !QFileInfo::exists(ADialogo.Ficheiro) ||
           FDialogos.Perguntar(QStringLiteral("O ficheiro \"%1\" já existe. Substituir?")
                                   .arg(SoNome(ADialogo.Ficheiro)),
                               {QStringLiteral("Sim"), QStringLiteral("Não")}) == 0;
}

void TFormEditor::GuardarClick() {
    // A null board covers both a puzzle without a single solution and a count still running, and
    // then no dialog opens.
    auto jogo = Jogo();
    if (!jogo || !EscolherOndeGravar(FDialogoObx))
        return;
    try {
        TOmbrixEngine().GuardarFicheiro(*jogo, FUltima->Importacao.Dificuldade,
                                        CaminhoSistema(FDialogoObx.Ficheiro));
    } catch (const std::exception& e) {
        // On failure FPorGuardar is left as it was, so numbers not yet saved are still asked about
        // on closing.
        Informar(QStringLiteral("Não foi possível guardar o ficheiro. ") +
                 QString::fromStdString(MensagemDeErro(e)));
        return;
    }
    FPorGuardar = false;
    Informar(QStringLiteral("Puzzle guardado: ") + SoNome(FDialogoObx.Ficheiro));
}

void TFormEditor::ExportarClick() {
    auto jogo = Jogo();
    if (!jogo || !EscolherOndeGravar(FDialogoPdf))
        return;
    try {
        ExportarPuzzlePdf(*jogo, FUltima->Importacao.Dificuldade,
                          CaminhoSistema(FDialogoPdf.Ficheiro));
    } catch (const std::exception& e) {
        Informar(QStringLiteral("Não foi possível exportar o PDF. ") +
                 QString::fromStdString(MensagemDeErro(e)));
        return;
    }
    // Exporting does not touch FPorGuardar: numbers that went only to a PDF still bring up the
    // question on closing.
    Informar(QStringLiteral("Puzzle exportado: ") + SoNome(FDialogoPdf.Ficheiro));
}

} // namespace ombrix
