/*
 * Walks the reader through an explanation, redrawing the sentence, legend and board for each item
 * chosen in a tree. Preencher rebuilds the tree whenever the explanation on show changes, and
 * MostrarItem redraws whenever the current item does, whether by mouse, keyboard, Andar or
 * EscolherPasso. FDesde decides which explanation is on show: while it holds a value, Mostrada
 * returns it, otherwise FExplicacao. FNos maps the list's items to nodes inside FArvore, so that
 * vector must not change while the list has items.
 */
#include "ui/JanelaExplicacao.h"

#include "logic/analise/Veredito.h"
#include "logic/tabuleiro/FraseJogada.h"
#include "ui/Estilo.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace ombrix {

TFormExplicacao::TFormExplicacao(const TOmbrixBoard& ANumeros, TExplicacao AExplicacao,
                                 QWidget* APai)
    : QDialog(APai), FNumeros(ANumeros.Clone()), FExplicacao(std::move(AExplicacao)) {
    setObjectName(QStringLiteral("FormExplicacao"));
    setWindowTitle(QStringLiteral("OMBRIX | Explicação"));
    setFont(FonteJanela());

    FLista = new QTreeWidget(this);
    FLista->setObjectName(QStringLiteral("ListaPassos"));
    FLista->setColumnCount(1);
    FLista->setHeaderHidden(true);
    FLista->setWordWrap(true);
    FLista->setTextElideMode(Qt::ElideNone);
    FLista->header()->setStretchLastSection(true);
    FLista->setMinimumWidth(300);
    // Why the puzzle is as hard as it is, before any step.
    auto* veredito =
        new QLabel(QString::fromStdString(VereditoPuzzle(*FNumeros, FExplicacao).Texto), this);
    veredito->setObjectName(QStringLiteral("LabelVeredito"));
    veredito->setWordWrap(true);
    veredito->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With no verdict text the label is hidden, so it takes no room in the layout.
    veredito->setVisible(!veredito->text().isEmpty());
    FFim = new QLabel(this);
    FFim->setObjectName(QStringLiteral("LabelFimExplicacao"));
    FFim->setWordWrap(true);

    FTabuleiro = new TTabuleiroExplicado(this);
    // The chosen item's whole sentence, which the list may cut short.
    FFrase = new QLabel(this);
    FFrase->setObjectName(QStringLiteral("LabelFrase"));
    FFrase->setWordWrap(true);
    FFrase->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FLegenda = new QLabel(this);
    FLegenda->setObjectName(QStringLiteral("LabelPasso"));
    FLegenda->setWordWrap(true);
    FLegenda->setMinimumWidth(FTabuleiro->minimumWidth());

    // Buttons with mnemonics; Alt and the arrows walk too, wherever the focus is in the window.
    const auto botao = [this](const char* ANome, const char* ATexto, const char* ADica) {
        auto* b = new QPushButton(QString::fromUtf8(ATexto), this);
        b->setObjectName(QString::fromLatin1(ANome));
        b->setToolTip(QString::fromUtf8(ADica));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in the list would
        // then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    FAnterior = botao("BotaoAnterior", "&Anterior", "O item anterior (Alt+Seta esquerda)");
    FSeguinte = botao("BotaoSeguinte", "&Seguinte", "O item seguinte (Alt+Seta direita)");
    FDoTabuleiro = botao("BotaoDoMeuTabuleiro", "Do &meu tabuleiro",
                         "A explicação a partir das células que tem certas, com os erros primeiro");
    FTudo = botao("BotaoTodaSolucao", "&Toda a solução", "A explicação de toda a solução");
    for (const auto& [botaoAndar, tecla, adiante] :
         {std::tuple{FAnterior, Qt::Key_Left, false}, std::tuple{FSeguinte, Qt::Key_Right, true}}) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const bool seguinte = adiante;
        auto* accao = new QAction(botaoAndar->text(), this);
        accao->setShortcut(QKeySequence(Qt::ALT | tecla));
        // The shortcut works only once the action belongs to a widget; belonging to the window, it
        // answers wherever the focus is inside it.
        addAction(accao);
        connect(accao, &QAction::triggered, this, [this, seguinte] { Andar(seguinte); });
        connect(botaoAndar, &QPushButton::clicked, this, [this, seguinte] { Andar(seguinte); });
    }
    // This only emits the signal. The view changes when the receiver calls MostrarDoTabuleiro.
    connect(FDoTabuleiro, &QPushButton::clicked, this, &TFormExplicacao::DoMeuTabuleiroPedido);
    connect(FTudo, &QPushButton::clicked, this, &TFormExplicacao::MostrarTudo);

    auto* lado = new QVBoxLayout;
    lado->addWidget(FFrase);
    lado->addWidget(FTabuleiro, 1);
    lado->addWidget(FLegenda);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(FLista, 1);
    corpo->addLayout(lado, 1);
    auto* andar = new QHBoxLayout;
    for (QPushButton* b : {FAnterior, FSeguinte, FDoTabuleiro, FTudo})
        andar->addWidget(b);
    andar->addStretch(1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    andar->addWidget(botoes);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(veredito);
    disposicao->addLayout(corpo, 1);
    disposicao->addWidget(FFim);
    disposicao->addLayout(andar);
    // Its first size, brought within a small screen.
    resize(DentroDoEcra(QSize(940, 560)));

    // Connected after the labels and the board exist and before Preencher, whose choice of the
    // first item draws the first picture through this signal.
    connect(FLista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* AItem) { MostrarItem(AItem); });
    // Opening or closing an item changes its neighbours. A closed last item has nothing below it,
    // but once opened its first child is there and "Seguinte" must be enabled.
    connect(FLista, &QTreeWidget::itemExpanded, this, &TFormExplicacao::ActualizarBotoes);
    connect(FLista, &QTreeWidget::itemCollapsed, this, &TFormExplicacao::ActualizarBotoes);
    Preencher();
}

void TFormExplicacao::Preencher() {
    const TExplicacao& explicacao = Mostrada();
    // The list and FNos are emptied before FArvore is replaced: FNos points at the old nodes, and
    // a change of current item looks them up.
    FLista->clear();
    FNos.clear();
    FArvore = ArvoreExplicacao(explicacao, DoTabuleiro() ? FErros : std::vector<TErroJogador>{});
    FLista->setAccessibleName(DoTabuleiro() ? QStringLiteral("Passos a partir do seu tabuleiro")
                                            : QStringLiteral("Passos da solução"));
    Acrescentar(FArvore, nullptr);
    // The closing text is the last line, so LinhasExplicacao has to return at least one.
    FFim->setText(QString::fromStdString(LinhasExplicacao(explicacao).back()));
    FDoTabuleiro->setEnabled(!DoTabuleiro());
    FTudo->setEnabled(DoTabuleiro());
    // Choosing an item draws it through currentItemChanged. An empty tree sends no such signal, so
    // the board is drawn here, with the index one past the last step: 0 when there are no steps.
    if (FLista->topLevelItemCount() > 0) {
        FLista->setCurrentItem(FLista->topLevelItem(0));
    } else {
        FLegenda->clear();
        const TQuadroPasso quadro = QuadroDoPasso(explicacao, explicacao.Passos.size());
        FTabuleiro->Mostrar(*FNumeros, quadro.Estados, quadro.Aspectos);
    }
    ActualizarBotoes();
    FLista->setFocus();
}

// Adds the nodes depth first, each under APai, or at the top level when APai is null. FNos keeps
// the address of each node, so ANos must be FArvore or a list of children inside it, and the loop
// must go by reference: the address of a copy would dangle.
void TFormExplicacao::Acrescentar(const std::vector<TNoExplicacao>& ANos, QTreeWidgetItem* APai) {
    for (const TNoExplicacao& no : ANos) {
        // Steps outside an assumption keep their number; each item reads as its sentence.
        QString texto = QString::fromStdString(no.Frase);
        // Passo counts from 0, so step 0 reads "1." before its sentence.
        if (no.Tipo == tnPasso && no.Lugar.Deducoes.empty())
            texto = QStringLiteral("%1. %2").arg(no.Lugar.Passo + 1).arg(texto);
        auto* item = APai ? new QTreeWidgetItem(APai) : new QTreeWidgetItem(FLista);
        item->setText(0, texto);
        item->setToolTip(0, texto);
        FNos.insert(item, &no);
        Acrescentar(no.Filhos, item);
    }
}

const TNoExplicacao* TFormExplicacao::NoEscolhido() const {
    // Null when nothing is chosen, as FNos has no entry for a null item.
    return FNos.value(FLista->currentItem(), nullptr);
}

// AIndice counts from 0. The search goes through FNos in no particular order and takes the first
// step outside an assumption with that index. An index that matches nothing, such as -1, leaves
// the choice as it was.
void TFormExplicacao::EscolherPasso(int AIndice) {
    for (auto i = FNos.cbegin(); i != FNos.cend(); ++i) {
        const TNoExplicacao& no = *i.value();
        if (no.Tipo != tnPasso || !no.Lugar.Deducoes.empty() ||
            no.Lugar.Passo != static_cast<std::size_t>(AIndice))
            continue;
        // The hash keeps its keys const, but the items were created non-const in Acrescentar, so
        // the cast is valid.
        auto* item = const_cast<QTreeWidgetItem*>(i.key());
        // A step inside a run of consequences sits under a parent that may be closed; it is opened
        // so that the chosen item can be seen.
        if (item->parent())
            item->parent()->setExpanded(true);
        FLista->setCurrentItem(item);
        return;
    }
}

void TFormExplicacao::MostrarDoTabuleiro(TExplicacao ADesde, std::vector<TErroJogador> AErros) {
    // Both fields are set before Preencher, which reads them to build the tree. A second call
    // replaces the earlier walk.
    FDesde = std::move(ADesde);
    FErros = std::move(AErros);
    Preencher();
}

void TFormExplicacao::MostrarTudo() {
    // Without FDesde, Mostrada falls back to FExplicacao, which was never altered, so nothing has
    // to be worked out again.
    FDesde.reset();
    FErros.clear();
    Preencher();
}

// Moves by visible rows: it enters an open item's children and passes over a closed one's. The
// shortcuts stay active when the buttons are disabled, so at either end the missing neighbour is
// handled here and the choice stays put.
void TFormExplicacao::Andar(bool ASeguinte) {
    if (QTreeWidgetItem* actual = FLista->currentItem())
        if (QTreeWidgetItem* outro =
                ASeguinte ? FLista->itemBelow(actual) : FLista->itemAbove(actual))
            FLista->setCurrentItem(outro);
}

void TFormExplicacao::ActualizarBotoes() {
    QTreeWidgetItem* actual = FLista->currentItem();
    FAnterior->setEnabled(actual && FLista->itemAbove(actual));
    FSeguinte->setEnabled(actual && FLista->itemBelow(actual));
}

// Describes what the board shows for a node. Mistakes and runs are answered in the switch; a step
// goes on below, where a deduction inside an assumption is told apart from a step of the main
// walk.
QString TFormExplicacao::LegendaDe(const TNoExplicacao& ANo) const {
    const TExplicacao& explicacao = Mostrada();
    switch (ANo.Tipo) {
    case tnErro:
        return QStringLiteral("Um erro do seu tabuleiro, a vermelho, entre as células que tem "
                              "certas.");
    case tnConsequencias:
        return QStringLiteral("%1 passos de uma vez: as células que decidem (contorno largo) e a "
                              "célula de que decorrem (contorno fino).")
            .arg(ANo.Filhos.size());
    case tnPasso:
        break;
    }
    const int numero = static_cast<int>(ANo.Lugar.Passo) + 1;
    if (!ANo.Lugar.Deducoes.empty()) {
        // Deducoes is a path of indexes, and dropping the last gives the step whose assumption
        // holds this deduction. In step 4, {2} becomes an empty path, step 4 itself, while {2, 0}
        // becomes {2}, an assumption nested in deduction 2.
        TLugarPasso lugar = ANo.Lugar;
        lugar.Deducoes.pop_back();
        const THipoteseExplicada& hipotese = *PassoEm(explicacao, lugar).Hipotese;
        QString texto = QStringLiteral("Dentro da hipótese do passo %1: a célula suposta e esta "
                                       "dedução (contorno largo), as deduções anteriores "
                                       "(contorno fino).")
                            .arg(numero);
        // Only the last deduction meets the broken rule: of three deductions, index 2 gives 2 + 1
        // == 3 and adds the sentence.
        if (ANo.Lugar.Deducoes.back() + 1 == hipotese.Deducoes.size())
            texto += QStringLiteral(" A vermelho, a regra que se quebra.");
        return texto;
    }
    const TPassoExplicado& passo = PassoEm(explicacao, ANo.Lugar);
    // Hipotese is null for a step reached without an assumption, which gets the plain caption at
    // the end.
    if (const THipoteseExplicada* hipotese = passo.Hipotese.get())
        return QStringLiteral("Passo %1, pela hipótese contrária: a célula da %2 "
                              "suposta %3 (contorno largo), as deduções que se seguem "
                              "(contorno fino) e, a vermelho, a regra que se quebra.")
            .arg(numero)
            .arg(QString::fromStdString(NomeCelula(hipotese->Celula.Row, hipotese->Celula.Col)))
            .arg(QString::fromUtf8(NomeCor(hipotese->Cor)));
    return QStringLiteral("O tabuleiro depois do passo %1 (%2).")
        .arg(numero)
        .arg(QString::fromStdString(passo.Regra));
}

// Runs on every change of current item. A null item, as when the list is emptied, only updates the
// buttons and leaves the last picture in place.
void TFormExplicacao::MostrarItem(QTreeWidgetItem* AItem) {
    ActualizarBotoes();
    const TNoExplicacao* no = FNos.value(AItem, nullptr);
    if (!no)
        return;
    FFrase->setText(AItem->text(0));
    FLegenda->setText(LegendaDe(*no));
    TQuadroPasso quadro = QuadroDoNo(Mostrada(), *no);
    FTabuleiro->Mostrar(*FNumeros, std::move(quadro.Estados), std::move(quadro.Aspectos));
    // The legend also becomes the board's accessible description, so a screen reader gets the
    // meaning of the outlines; it must be set after the legend.
    FTabuleiro->setAccessibleDescription(FLegenda->text());
}

} // namespace ombrix
