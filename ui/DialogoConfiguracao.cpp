/*
 * Builds the dialog in two halves, batch and new puzzle, and moves values between its widgets and
 * the caller. Each radio button's id is its position in the list of names, so the Definir methods
 * check a button by index or level and the Carregar methods turn the checked id back into one. An
 * id of -1 means that nothing is selected. The batch's level also sets the least count allowed, so
 * the level has to be in place before the count.
 */
#include "ui/DialogoConfiguracao.h"

#include "logic/jogo/Definicoes.h"
#include "render/Texto.h"
#include "ui/Estilo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ombrix {

namespace {

// Id of "Progressivo", appended after the level names in the batch's group. It must equal the
// number of those names: with levels at 0 to 3 it is 4, and another level would have to move it.
constexpr int ItemProgressivo = 4;

// The position of a name becomes its button's id and is later cast to TOmbrixDificuldade, so the
// names must stand in the order of that type's values.
QStringList NomesNiveis() {
    QStringList nomes;
    for (const std::string_view nome : NomesDificuldade)
        nomes.append(Utf8(nome));
    return nomes;
}

QStringList NomesTamanhos() {
    QStringList nomes;
    // One arg call fills both markers: 10 gives "10 x 10". The button's id is the place in
    // TamanhosTabuleiro, not the size itself.
    for (const std::int32_t tamanho : TamanhosTabuleiro)
        nomes.append(QStringLiteral("%1 x %1").arg(tamanho));
    return nomes;
}

// A group box of radio buttons, one per item, numbered from 0 as the item indices, added to
// ADisposicao.
QButtonGroup* GrupoRadio(QWidget* APai, QLayout* ADisposicao, const QString& ANome,
                         const QString& ATitulo, const QStringList& AItens) {
    auto* caixa = new QGroupBox(ATitulo, APai);
    caixa->setObjectName(ANome);
    ADisposicao->addWidget(caixa);
    auto* disposicao = new QVBoxLayout(caixa);
    // Owned by the box, so the pointer returned stays valid as long as the box does.
    auto* grupo = new QButtonGroup(caixa);
    for (qsizetype i = 0; i < AItens.size(); ++i) {
        auto* botao = new QRadioButton(AItens[i], caixa);
        disposicao->addWidget(botao);
        // The id is given explicitly because QButtonGroup otherwise hands out negative ones, which
        // would not match the item indices.
        grupo->addButton(botao, static_cast<int>(i));
    }
    return grupo;
}

// Checks the button with id AItem, or leaves the group with none checked when there is no such id,
// as with -1. Checking from code does not emit idClicked, so whatever depends on the selection
// must be updated by the caller.
void Seleccionar(QButtonGroup* AGrupo, int AItem) {
    if (QAbstractButton* botao = AGrupo->button(AItem)) {
        botao->setChecked(true);
        return;
    }
    // No item: clear the selection, which an exclusive group does not allow directly.
    AGrupo->setExclusive(false);
    for (QAbstractButton* botao : AGrupo->buttons())
        botao->setChecked(false);
    // Exclusive again, so that the next click selects a single button; until then checkedId gives
    // -1.
    AGrupo->setExclusive(true);
}

} // namespace

TFormConfiguracao::TFormConfiguracao(QWidget* APai) : QDialog(APai) {
    PrepararDialogo(*this, QStringLiteral("FormConfiguracao"),
                    QStringLiteral("OMBRIX | Configurar"));

    // The batch's options on the left; the new puzzle's on the right, the buttons beneath them.
    auto* lote = new QGroupBox(QStringLiteral("Exportar Lote"), this);
    lote->setObjectName(QStringLiteral("GroupBoxExportarLote"));
    lote->setAccessibleDescription(QStringLiteral("Os puzzles do próximo lote exportado em PDF"));
    auto* colunaLote = new QVBoxLayout(lote);
    FTamanhoLote = GrupoRadio(lote, colunaLote, QStringLiteral("RadioGroupTamanhoLote"),
                              QStringLiteral("Tamanho do Tabuleiro"), NomesTamanhos());
    FDificuldadeLote = GrupoRadio(lote, colunaLote, QStringLiteral("RadioGroupDificuldadeLote"),
                                  QStringLiteral("Nível de Dificuldade Lote"),
                                  NomesNiveis() << QStringLiteral("Progressivo"));
    auto* quantidade = new QLabel(QStringLiteral("Quantidade"), lote);
    quantidade->setObjectName(QStringLiteral("LabelQuantidade"));
    FQuantidade = new QSpinBox(lote);
    FQuantidade->setObjectName(QStringLiteral("SpinEditQuantidadeLote"));
    const TDefinicao& definicao = Definicao(dfQuantidadeLote);
    // The lower limit here is only the starting one: ActualizarMinimoQuantidade replaces it
    // according to the level, while the upper one stays.
    FQuantidade->setRange(definicao.Minimo, definicao.Maximo);
    FQuantidade->setAccessibleName(QStringLiteral("Quantidade"));
    FQuantidade->setAccessibleDescription(QStringLiteral("Número de puzzles do lote, de %1 a %2")
                                              .arg(definicao.Minimo)
                                              .arg(definicao.Maximo));
    quantidade->setBuddy(FQuantidade);
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(quantidade);
    linhaQuantidade->addWidget(FQuantidade);
    linhaQuantidade->addStretch(1);
    colunaLote->addLayout(linhaQuantidade);
    auto* titulo = new QLabel(QStringLiteral("Título do lote"), lote);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    FTitulo = new QLineEdit(lote);
    FTitulo->setObjectName(QStringLiteral("EditTitulo"));
    FTitulo->setAccessibleName(QStringLiteral("Título do lote"));
    FTitulo->setAccessibleDescription(QStringLiteral("Título impresso na capa do livro em PDF"));
    titulo->setBuddy(FTitulo);
    colunaLote->addWidget(titulo);
    colunaLote->addWidget(FTitulo);

    auto* novo = new QGroupBox(QStringLiteral("Novo Puzzle"), this);
    novo->setObjectName(QStringLiteral("GroupBoxNovoPuzzle"));
    novo->setAccessibleDescription(QStringLiteral("O próximo puzzle gerado na janela"));
    auto* colunaNovo = new QVBoxLayout(novo);
    FTamanho = GrupoRadio(novo, colunaNovo, QStringLiteral("RadioGroupTamanho"),
                          QStringLiteral("Tamanho do Tabuleiro"), NomesTamanhos());
    FNivel = GrupoRadio(novo, colunaNovo, QStringLiteral("RadioGroupNivel"),
                        QStringLiteral("Nível de Dificuldade Puzzle"), NomesNiveis());

    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
    // Cancelling only ends the dialog as rejected. The edited values stay in the widgets, so the
    // caller must look at the result before taking them back.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cancelar);
    botoes->addWidget(BotaoOk(*this, TGlifoOk::Nenhum));
    auto* direita = new QVBoxLayout;
    direita->addWidget(novo);
    direita->addStretch(1);
    direita->addLayout(botoes);
    auto* disposicao = new QHBoxLayout(this);
    // Keeps the dialog at the size its contents ask for; the user cannot resize it.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);
    disposicao->addWidget(lote);
    disposicao->addLayout(direita);
    // Fires for the user's clicks only; DefinirConfiguracaoLote, which selects from code, calls
    // the same method itself.
    connect(FDificuldadeLote, &QButtonGroup::idClicked, this,
            &TFormConfiguracao::ActualizarMinimoQuantidade);
}

void TFormConfiguracao::ActualizarMinimoQuantidade() {
    // With a count of 2, choosing "Progressivo" raises it to 4; going back to a fixed level lowers
    // the minimum to 1 but the count stays 4.
    const int minimo =
        FDificuldadeLote->checkedId() == ItemProgressivo ? QuantidadeMinimaProgressivo : 1;
    // Raising the minimum raises a lower value with it; lowering it keeps the value.
    FQuantidade->setMinimum(minimo);
}

void TFormConfiguracao::DefinirConfiguracaoPuzzle(int AIndiceTamanho, TOmbrixDificuldade ANivel) {
    Seleccionar(FTamanho, AIndiceTamanho);
    Seleccionar(FNivel, ANivel);
}

void TFormConfiguracao::CarregarConfiguracaoPuzzle(int& AIndiceTamanho,
                                                   TOmbrixDificuldade& ANivel) const {
    // May be -1 when no size is selected; the caller has to expect it. The level, in contrast,
    // falls back to odMedio.
    AIndiceTamanho = FTamanho->checkedId();
    const int nivel = FNivel->checkedId();
    ANivel = nivel < 0 ? odMedio : static_cast<TOmbrixDificuldade>(nivel);
}

void TFormConfiguracao::DefinirConfiguracaoLote(int AIndiceTamanho, TModoDificuldadeLote AModo,
                                                TOmbrixDificuldade ADificuldade, int AQuantidade,
                                                const QString& ATitulo) {
    FTitulo->setText(ATitulo);
    Seleccionar(FTamanhoLote, AIndiceTamanho);
    // In progressive mode ADificuldade is ignored, since one group of buttons holds both the mode
    // and the level.
    Seleccionar(FDificuldadeLote, AModo == mdlProgressivo ? ItemProgressivo : ADificuldade);
    // Must come after the level and before the count. If the dialog last held a progressive batch,
    // its minimum is still 4, and a fixed batch of 2 set too early would turn into 4.
    ActualizarMinimoQuantidade();
    FQuantidade->setValue(AQuantidade); // QSpinBox brings it into its range
}

void TFormConfiguracao::CarregarConfiguracaoLote(int& AIndiceTamanho, TModoDificuldadeLote& AModo,
                                                 TOmbrixDificuldade& ADificuldade, int& AQuantidade,
                                                 QString& ATitulo) const {
    // Spaces around the title are dropped, so a title of blanks comes back empty.
    ATitulo = FTitulo->text().trimmed();
    AIndiceTamanho = FTamanhoLote->checkedId();
    const int item = FDificuldadeLote->checkedId();
    // The progressive id is caught before the cast below, as it is no level. ADificuldade still
    // gets a defined value, odMedio, in that case.
    if (item < 0 || item == ItemProgressivo) {
        AModo = mdlProgressivo;
        ADificuldade = odMedio;
    } else {
        AModo = mdlFixa;
        // The ids left here are those of the level names: item 0 is the first level.
        ADificuldade = static_cast<TOmbrixDificuldade>(item);
    }
    AQuantidade = std::max(FQuantidade->value(), FQuantidade->minimum());
}

} // namespace ombrix
