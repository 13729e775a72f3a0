#include "ui/JanelaExplicacao.h"

#include "logic/FraseJogada.h"
#include "render/PintorCelula.h"
#include "ui/Estilo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int LadoTabuleiro = 360;

std::size_t Indice(const TOmbrixBoard& ABoard, TCelula ACelula) {
    return static_cast<std::size_t>(ACelula.Row * ABoard.Size() + ACelula.Col);
}

void Marcar(std::vector<TAspectoCelula>& AAspectos, const TOmbrixBoard& ABoard, TCelula ACelula,
            TAspectoCelula AAspecto) {
    if (ACelula.Row >= 0 && ACelula.Col >= 0 && ACelula.Row < ABoard.Size() &&
        ACelula.Col < ABoard.Size())
        AAspectos[Indice(ABoard, ACelula)] = AAspecto;
}

// The deductions under an assumption, nested ones included, onto the board and outlined.
void AplicarDeducoes(const THipoteseExplicada& AHipotese, const TOmbrixBoard& ABoard,
                     std::vector<TCellState>& AEstados, std::vector<TAspectoCelula>& AAspectos) {
    for (const TPassoExplicado& deducao : AHipotese.Deducoes) {
        AEstados[Indice(ABoard, deducao.Celula)] = deducao.Cor;
        Marcar(AAspectos, ABoard, deducao.Celula, acRelacionada);
        if (deducao.Hipotese)
            AplicarDeducoes(*deducao.Hipotese, ABoard, AEstados, AAspectos);
    }
}

} // namespace

TTabuleiroExplicado::TTabuleiroExplicado(QWidget* APai) : QWidget(APai) {
    setFixedSize(LadoTabuleiro, LadoTabuleiro);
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
    const int lado = LadoTabuleiro / n;
    const int margem = (LadoTabuleiro - n * lado) / 2;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QRect celula(margem + c * lado, margem + r * lado, lado, lado);
            DesenharCelula(canvas, celula, FNumeros->GetValue(r, c), Estado(r, c) == csBlack,
                           Aspecto(r, c), FamiliaJanela(), true);
            if (Estado(r, c) == csUnset) // still undecided at this step
                canvas.fillRect(celula.adjusted(1, 1, -1, -1), QColor(160, 160, 160, 90));
            if (Aspecto(r, c) == acErrada && Estado(r, c) != csBlack) {
                // The painter reddens only black cells; a white one of a broken rule is ringed.
                canvas.setPen(QPen(CoresCelula::FundoErrada, 4));
                canvas.setBrush(Qt::NoBrush);
                canvas.drawRect(QRectF(celula).adjusted(2, 2, -2, -2));
            }
        }
    }
}

TFormExplicacao::TFormExplicacao(const TOmbrixBoard& ANumeros, QWidget* APai)
    : QDialog(APai), FNumeros(ANumeros.Clone()), FExplicacao(ExplicarSolucao(ANumeros)) {
    setObjectName(QStringLiteral("FormExplicacao"));
    setWindowTitle(QStringLiteral("OMBRIX | Explicação"));
    setFont(FonteJanela());

    FLista = new QListWidget(this);
    FLista->setObjectName(QStringLiteral("ListaPassos"));
    FLista->setAccessibleName(QStringLiteral("Passos da solução"));
    FLista->setWordWrap(true);
    FLista->setMinimumWidth(460);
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
    FLegenda->setFixedWidth(LadoTabuleiro);

    auto* lado = new QVBoxLayout;
    lado->addWidget(FTabuleiro);
    lado->addWidget(FLegenda);
    lado->addStretch(1);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(FLista, 1);
    corpo->addLayout(lado);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(corpo, 1);
    disposicao->addWidget(fim);
    disposicao->addWidget(botoes);
    resize(940, 560);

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
    const TOmbrixBoard& b = *FNumeros;
    const std::size_t celulas = static_cast<std::size_t>(b.Size() * b.Size());
    std::vector<TCellState> estados(celulas, csUnset);
    std::vector<TAspectoCelula> aspectos(celulas, acNormal);
    for (int i = 0; i < AIndice; ++i)
        estados[Indice(b, FExplicacao.Passos[static_cast<std::size_t>(i)].Celula)] =
            FExplicacao.Passos[static_cast<std::size_t>(i)].Cor;
    const TPassoExplicado& passo = FExplicacao.Passos[static_cast<std::size_t>(AIndice)];
    if (passo.Hipotese) {
        const THipoteseExplicada& hipotese = *passo.Hipotese;
        estados[Indice(b, hipotese.Celula)] = hipotese.Cor;
        AplicarDeducoes(hipotese, b, estados, aspectos);
        Marcar(aspectos, b, hipotese.Celula, acDica);
        Marcar(aspectos, b, hipotese.Violacao.Celula, acErrada);
        Marcar(aspectos, b, hipotese.Violacao.Segunda, acErrada);
        FLegenda->setText(
            QStringLiteral("Passo %1, pela hipótese contrária: a célula da %2 "
                           "suposta %3 (contorno largo), as deduções que se seguem "
                           "(contorno fino) e, a vermelho, a regra que se quebra.")
                .arg(AIndice + 1)
                .arg(QString::fromStdString(NomeCelula(hipotese.Celula.Row, hipotese.Celula.Col)))
                .arg(QString::fromUtf8(NomeCor(hipotese.Cor))));
    } else {
        estados[Indice(b, passo.Celula)] = passo.Cor;
        Marcar(aspectos, b, passo.Celula, acDica);
        Marcar(aspectos, b, passo.Relacionada, acRelacionada);
        Marcar(aspectos, b, passo.Outra, acRelacionada);
        FLegenda->setText(QStringLiteral("O tabuleiro depois do passo %1 (%2).")
                              .arg(AIndice + 1)
                              .arg(QString::fromStdString(passo.Regra)));
    }
    FTabuleiro->Mostrar(b, std::move(estados), std::move(aspectos));
    FTabuleiro->setAccessibleDescription(FLegenda->text());
}
