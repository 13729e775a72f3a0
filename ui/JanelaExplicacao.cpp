#include "ui/JanelaExplicacao.h"

#include "logic/FraseJogada.h"
#include "render/PintorCelula.h"
#include "ui/Estilo.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The board's least side; it grows with the window.
constexpr int LadoMinimo = 240;

} // namespace

TTabuleiroExplicado::TTabuleiroExplicado(QWidget* APai) : QWidget(APai) {
    setMinimumSize(LadoMinimo, LadoMinimo);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Tabuleiro do passo"));
}

void TTabuleiroExplicado::Mostrar(const TOmbrixBoard& ANumeros, std::vector<TCellState> AEstados,
                                  std::vector<TAspectoCelula> AAspectos) {
    FNumeros = ANumeros.Clone();
    FEstados = std::move(AEstados);
    FAspectos = std::move(AAspectos);
    update();
}

TCellState TTabuleiroExplicado::Estado(int ARow, int ACol) const {
    return FEstados[static_cast<std::size_t>(ARow * FNumeros->Size() + ACol)];
}

TAspectoCelula TTabuleiroExplicado::Aspecto(int ARow, int ACol) const {
    return FAspectos[static_cast<std::size_t>(ARow * FNumeros->Size() + ACol)];
}

void TTabuleiroExplicado::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), palette().window());
    if (!FNumeros)
        return;
    const int n = FNumeros->Size();
    const int espaco = std::min(width(), height());
    const int lado = espaco / n;
    const QPoint margem((width() - n * lado) / 2, (height() - n * lado) / 2);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QRect celula(margem.x() + c * lado, margem.y() + r * lado, lado, lado);
            DesenharCelulaDecidida(canvas, celula, FNumeros->GetValue(r, c), Estado(r, c),
                                   Aspecto(r, c), FamiliaJanela(), true);
        }
    }
}

TFormExplicacao::TFormExplicacao(const TOmbrixBoard& ANumeros, TExplicacao AExplicacao,
                                 QWidget* APai)
    : QDialog(APai), FNumeros(ANumeros.Clone()), FExplicacao(std::move(AExplicacao)) {
    setObjectName(QStringLiteral("FormExplicacao"));
    setWindowTitle(QStringLiteral("OMBRIX | Explicação"));
    setFont(FonteJanela());

    FLista = new QListWidget(this);
    FLista->setObjectName(QStringLiteral("ListaPassos"));
    FLista->setAccessibleName(QStringLiteral("Passos da solução"));
    FLista->setWordWrap(true);
    FLista->setMinimumWidth(300);
    // Each item carries its sentence, which a screen reader reads as the item's name.
    for (std::size_t i = 0; i < FExplicacao.Passos.size(); ++i)
        FLista->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(
            QString::fromStdString(FExplicacao.Passos[i].Frase)));
    auto* fim = new QLabel(QString::fromStdString(LinhasExplicacao(FExplicacao).back()), this);
    fim->setObjectName(QStringLiteral("LabelFimExplicacao"));
    fim->setWordWrap(true);

    FTabuleiro = new TTabuleiroExplicado(this);
    FLegenda = new QLabel(this);
    FLegenda->setObjectName(QStringLiteral("LabelPasso"));
    FLegenda->setWordWrap(true);
    FLegenda->setMinimumWidth(LadoMinimo);

    auto* lado = new QVBoxLayout;
    lado->addWidget(FTabuleiro, 1);
    lado->addWidget(FLegenda);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(FLista, 1);
    corpo->addLayout(lado, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(corpo, 1);
    disposicao->addWidget(fim);
    disposicao->addWidget(botoes);
    // Its first size, brought within a small screen.
    QSize tamanho(940, 560);
    if (const QScreen* ecra = QGuiApplication::primaryScreen())
        tamanho = tamanho.boundedTo(ecra->availableGeometry().size() * 9 / 10);
    resize(tamanho);

    connect(FLista, &QListWidget::currentRowChanged, this, &TFormExplicacao::MostrarPasso);
    if (FLista->count() > 0)
        FLista->setCurrentRow(0);
    FLista->setFocus();
}

void TFormExplicacao::EscolherPasso(int AIndice) {
    FLista->setCurrentRow(AIndice);
}

void TFormExplicacao::MostrarPasso(int AIndice) {
    if (AIndice < 0 || AIndice >= static_cast<int>(FExplicacao.Passos.size()))
        return;
    const auto indice = static_cast<std::size_t>(AIndice);
    const TPassoExplicado& passo = FExplicacao.Passos[indice];
    if (const THipoteseExplicada* hipotese = passo.Hipotese.get())
        FLegenda->setText(
            QStringLiteral("Passo %1, pela hipótese contrária: a célula da %2 "
                           "suposta %3 (contorno largo), as deduções que se seguem "
                           "(contorno fino) e, a vermelho, a regra que se quebra.")
                .arg(AIndice + 1)
                .arg(QString::fromStdString(NomeCelula(hipotese->Celula.Row, hipotese->Celula.Col)))
                .arg(QString::fromUtf8(NomeCor(hipotese->Cor))));
    else
        FLegenda->setText(QStringLiteral("O tabuleiro depois do passo %1 (%2).")
                              .arg(AIndice + 1)
                              .arg(QString::fromStdString(passo.Regra)));
    TQuadroPasso quadro = QuadroDoPasso(FExplicacao, indice);
    FTabuleiro->Mostrar(*FNumeros, std::move(quadro.Estados), std::move(quadro.Aspectos));
    FTabuleiro->setAccessibleDescription(FLegenda->text());
}
