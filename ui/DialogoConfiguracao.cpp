#include "ui/DialogoConfiguracao.h"

#include "render/Texto.h"
#include "ui/Estilo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int ItemProgressivo = 4;

QStringList NomesNiveis() {
    QStringList nomes;
    for (const std::string_view nome : NomesDificuldade)
        nomes.append(Utf8(nome));
    return nomes;
}

QStringList NomesTamanhos() {
    QStringList nomes;
    for (const std::int32_t tamanho : TamanhosTabuleiro)
        nomes.append(QStringLiteral("%1 x %1").arg(tamanho));
    return nomes;
}

// A group box of radio buttons, one per item, numbered from 0 as the item indices.
QButtonGroup* GrupoRadio(QWidget* APai, const QString& ANome, const QString& ATitulo,
                         const QStringList& AItens, const QRect& AGeometria) {
    auto* caixa = new QGroupBox(ATitulo, APai);
    caixa->setObjectName(ANome);
    caixa->setGeometry(AGeometria);
    auto* disposicao = new QVBoxLayout(caixa);
    auto* grupo = new QButtonGroup(caixa);
    for (qsizetype i = 0; i < AItens.size(); ++i) {
        auto* botao = new QRadioButton(AItens[i], caixa);
        disposicao->addWidget(botao);
        grupo->addButton(botao, static_cast<int>(i));
    }
    return grupo;
}

void Seleccionar(QButtonGroup* AGrupo, int AItem) {
    if (QAbstractButton* botao = AGrupo->button(AItem)) {
        botao->setChecked(true);
        return;
    }
    // No item: clear the selection, which an exclusive group does not allow directly.
    AGrupo->setExclusive(false);
    for (QAbstractButton* botao : AGrupo->buttons())
        botao->setChecked(false);
    AGrupo->setExclusive(true);
}

} // namespace

TFormConfiguracao::TFormConfiguracao(QWidget* APai) : QDialog(APai) {
    PrepararDialogoFixo(*this, QStringLiteral("FormConfiguracao"),
                        QStringLiteral("OMBRIX | Configurar"), 455, 406);

    auto* lote = new QGroupBox(QStringLiteral("Exportar Lote"), this);
    lote->setObjectName(QStringLiteral("GroupBoxExportarLote"));
    lote->setAccessibleDescription(QStringLiteral("Os puzzles do próximo lote exportado em PDF"));
    lote->setGeometry(8, 10, 210, 391);
    FTamanhoLote = GrupoRadio(lote, QStringLiteral("RadioGroupTamanhoLote"),
                              QStringLiteral("Tamanho do Tabuleiro"), NomesTamanhos(),
                              QRect(16, 24, 180, 116));
    FDificuldadeLote =
        GrupoRadio(lote, QStringLiteral("RadioGroupDificuldadeLote"),
                   QStringLiteral("Nível de Dificuldade Lote"),
                   NomesNiveis() << QStringLiteral("Progressivo"), QRect(16, 150, 180, 150));
    auto* quantidade = new QLabel(QStringLiteral("Quantidade"), lote);
    quantidade->setObjectName(QStringLiteral("LabelQuantidade"));
    quantidade->move(16, 310);
    FQuantidade = new QSpinBox(lote);
    FQuantidade->setObjectName(QStringLiteral("SpinEditQuantidadeLote"));
    FQuantidade->setGeometry(84, 306, 62, 24);
    FQuantidade->setRange(1, QuantidadeMaximaLote);
    FQuantidade->setAccessibleName(QStringLiteral("Quantidade"));
    FQuantidade->setAccessibleDescription(
        QStringLiteral("Número de puzzles do lote, de 1 a %1").arg(QuantidadeMaximaLote));
    quantidade->setBuddy(FQuantidade);
    auto* titulo = new QLabel(QStringLiteral("Título do lote"), lote);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    titulo->move(16, 336);
    FTitulo = new QLineEdit(lote);
    FTitulo->setObjectName(QStringLiteral("EditTitulo"));
    FTitulo->setGeometry(16, 355, 180, 24);
    FTitulo->setAccessibleName(QStringLiteral("Título do lote"));
    FTitulo->setAccessibleDescription(QStringLiteral("Título impresso na capa do livro em PDF"));
    titulo->setBuddy(FTitulo);

    auto* novo = new QGroupBox(QStringLiteral("Novo Puzzle"), this);
    novo->setObjectName(QStringLiteral("GroupBoxNovoPuzzle"));
    novo->setAccessibleDescription(QStringLiteral("O próximo puzzle gerado na janela"));
    novo->setGeometry(232, 10, 210, 300);
    FTamanho = GrupoRadio(novo, QStringLiteral("RadioGroupTamanho"),
                          QStringLiteral("Tamanho do Tabuleiro"), NomesTamanhos(),
                          QRect(16, 24, 180, 116));
    FNivel = GrupoRadio(novo, QStringLiteral("RadioGroupNivel"),
                        QStringLiteral("Nível de Dificuldade Puzzle"), NomesNiveis(),
                        QRect(14, 150, 180, 126));

    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
    cancelar->setGeometry(232, 339, 100, 32);
    BotaoOk(*this, QRect(342, 339, 100, 32), TGlifoOk::Nenhum);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(FDificuldadeLote, &QButtonGroup::idClicked, this,
            &TFormConfiguracao::ActualizarMinimoQuantidade);
}

void TFormConfiguracao::ActualizarMinimoQuantidade() {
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
    AIndiceTamanho = FTamanho->checkedId();
    const int nivel = FNivel->checkedId();
    ANivel = nivel < 0 ? odMedio : static_cast<TOmbrixDificuldade>(nivel);
}

void TFormConfiguracao::DefinirConfiguracaoLote(int AIndiceTamanho, TModoDificuldadeLote AModo,
                                                TOmbrixDificuldade ADificuldade, int AQuantidade,
                                                const QString& ATitulo) {
    FTitulo->setText(ATitulo);
    Seleccionar(FTamanhoLote, AIndiceTamanho);
    Seleccionar(FDificuldadeLote, AModo == mdlProgressivo ? ItemProgressivo : ADificuldade);
    ActualizarMinimoQuantidade();
    FQuantidade->setValue(AQuantidade); // QSpinBox brings it into its range
}

void TFormConfiguracao::CarregarConfiguracaoLote(int& AIndiceTamanho, TModoDificuldadeLote& AModo,
                                                 TOmbrixDificuldade& ADificuldade, int& AQuantidade,
                                                 QString& ATitulo) const {
    ATitulo = FTitulo->text().trimmed();
    AIndiceTamanho = FTamanhoLote->checkedId();
    const int item = FDificuldadeLote->checkedId();
    if (item < 0 || item == ItemProgressivo) {
        AModo = mdlProgressivo;
        ADificuldade = odMedio;
    } else {
        AModo = mdlFixa;
        ADificuldade = static_cast<TOmbrixDificuldade>(item);
    }
    AQuantidade = std::max(FQuantidade->value(), FQuantidade->minimum());
}
