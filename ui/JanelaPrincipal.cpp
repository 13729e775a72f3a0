#include "ui/JanelaPrincipal.h"

#include "render/PintorCelula.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/BotoesJanela.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/Estilo.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JanelaAjuda.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaExplicacao.h"
#include "ui/JanelaSobre.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

TFormMain::TFormMain(QWidget* APai)
    : QWidget(APai), FDialogos(std::make_unique<TDialogosQt>(this)) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("OMBRIX | by Quelmar"));
    setFont(FonteJanela());
    resize(944, 698);
    CriarControlos();

    FOpenDialog1 = {QStringLiteral("Ombrix (*.obx);;Grelha de números (*.txt);;"
                                   "Todos os ficheiros (*)"),
                    false,
                    {},
                    {}};
    FSaveDialog1 = {QStringLiteral("Ombrix (*.obx)"), true, {}, {}};
    FSaveDialogPdf = {QStringLiteral("PDF (*.pdf)"), true, {}, {}};
    FSaveDialogLotePdf = {QStringLiteral("PDF (*.pdf)"), true, {}, {}};

    TOmbrixResultadoGeracao resultado;
    auto board = FEngine.Gerar(TamanhoConfigurado(), FNivelConfigurado, resultado);
    if (!board) {
        board = std::make_unique<TOmbrixBoard>(TamanhoConfigurado());
        board->LimparJogada();
    }
    FJogo.Adoptar(std::move(board), resultado.Sucesso ? resultado.Dificuldade : FNivelConfigurado);
    ActualizarLabelTamanho();
    FGrelha->DefinirDimensao(FJogo.Board()->Size());
}

TFormMain::~TFormMain() = default;

void TFormMain::DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao,
                               TFormSobre* ASobre) {
    FFormAjuda = AAjuda;
    FFormConfiguracao = AConfiguracao;
    FFormSobre = ASobre;
}

void TFormMain::DefinirDialogos(std::unique_ptr<TDialogos> ADialogos) {
    FDialogos = std::move(ADialogos);
}

void TFormMain::CriarControlos() {
    auto* disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    FAnunciador = new TAnunciador(this);

    FPanelGrelha = new QWidget(this);
    FPanelGrelha->setObjectName(QStringLiteral("PanelGrelha"));
    FPanelGrelha->installEventFilter(this);
    FGrelha = new TGrelhaOmbrix(FPanelGrelha);
    FGrelha->setObjectName(QStringLiteral("StringGrid1"));
    FGrelha->DefinirPintor([this](QPainter& c, int r, int k, const QRect& rect, bool focada) {
        PintarCelula(c, r, k, rect, focada);
    });
    FGrelha->DefinirDescritor([this](int r, int k) { return DescricaoCelula(r, k); });
    FGrelha->DefinirAnunciar([this](const QString& texto) { FAnunciador->Anunciar(texto); });
    FGrelha->setAccessibleName(QStringLiteral("Tabuleiro"));
    FGrelha->setAccessibleDescription(
        QStringLiteral("As setas movem a célula actual; Espaço ou Enter pinta-a de preto ou de "
                       "branco"));
    connect(FGrelha, &TGrelhaOmbrix::CelulaPremida, this, &TFormMain::AlternarCelula);
    connect(FGrelha, &TGrelhaOmbrix::AlternarActual, this,
            [this] { AlternarCelula(FGrelha->LinhaActual(), FGrelha->ColunaActual()); });
    disposicao->addWidget(FPanelGrelha, 1);

    auto* lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("PanelLateral"));
    lateral->setFixedWidth(220);
    auto* colunaLateral = new QVBoxLayout(lateral);
    colunaLateral->setContentsMargins(0, 0, 0, 0);
    colunaLateral->setSpacing(0);
    auto* topo = new QWidget(lateral);
    topo->setMinimumHeight(560);
    colunaLateral->addWidget(topo, 1);
    disposicao->addWidget(lateral);

    QWidget* anterior = FGrelha;
    for (const TBotaoJanela& b : BotoesJanela) {
        auto* botao = new QPushButton(QString::fromUtf8(b.Legenda), topo);
        botao->setObjectName(QString::fromUtf8(b.Nome));
        botao->setGeometry(64, b.Y, 100, 25);
        botao->setToolTip(DicaDe(b));
        connect(botao, &QPushButton::clicked, this, b.Accao);
        // A click does nothing on a disabled button, so the key waits as the button does.
        if (const QKeySequence atalho = AtalhoDe(b); !atalho.isEmpty())
            connect(new QShortcut(atalho, this), &QShortcut::activated, botao, &QPushButton::click);
        QWidget::setTabOrder(anterior, botao);
        anterior = botao;
        FBotoes.push_back(botao);
        if (b.Accao == &TFormMain::BitBtnGerarClick)
            FBitBtnGerar = botao;
        else if (b.Accao == &TFormMain::BitBtnVerSolucaoClick)
            FBitBtnVerSolucao = botao;
        else if (b.Accao == &TFormMain::BitBtnExportarLoteClick)
            FBitBtnExportarLote = botao;
    }
    connect(new QShortcut(AtalhoDesfazer(), this), &QShortcut::activated, this,
            &TFormMain::Desfazer);
    auto* refazer = new QShortcut(this);
    refazer->setKeys(AtalhosRefazer());
    connect(refazer, &QShortcut::activated, this, &TFormMain::Refazer);
    connect(new QShortcut(AtalhoColar(), this), &QShortcut::activated, this,
            &TFormMain::ColarGrelha);
    connect(new QShortcut(AtalhoExplicacao(), this), &QShortcut::activated, this,
            &TFormMain::MostrarExplicacao);

    FLabelTamanho = new QLabel(topo);
    FLabelTamanho->setObjectName(QStringLiteral("LabelTamanhoConfigurado"));
    FLabelTamanho->setGeometry(10, 531, 195, 25);
    FLabelTamanho->setAlignment(Qt::AlignCenter);
    FLabelTamanho->setAccessibleDescription(
        QStringLiteral("Tamanho e nível do próximo puzzle gerado"));

    FMemo = new QPlainTextEdit(lateral);
    FMemo->setObjectName(QStringLiteral("MemoInformacao"));
    FMemo->setReadOnly(true);
    FMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FMemo->setAccessibleName(QStringLiteral("Informação"));
    FMemo->setFixedHeight(126);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    colunaLateral->addWidget(FMemo);
}

std::int32_t TFormMain::TamanhoConfigurado() const {
    return TamanhosTabuleiro[static_cast<std::size_t>(FIndiceTamanho)];
}

void TFormMain::AjustarGrelha() {
    const int n = FGrelha->Dimensao();
    if (n == 0)
        return;
    const int largura = FPanelGrelha->width();
    const int altura = FPanelGrelha->height();
    const int m = std::min(largura, altura);
    if (m <= 0)
        return;
    const int celula = std::clamp(m / n, 20, 64);
    const int lado = n * celula;
    FGrelha->DefinirTamanhoCelula(celula);
    // Centred; a panel too small clips the grid evenly on both sides.
    FGrelha->setGeometry((largura - lado) / 2, (altura - lado) / 2, lado, lado);
}

bool TFormMain::eventFilter(QObject* AObjecto, QEvent* AEvento) {
    if (AObjecto == FPanelGrelha && AEvento->type() == QEvent::Resize)
        AjustarGrelha();
    return QWidget::eventFilter(AObjecto, AEvento);
}

void TFormMain::showEvent(QShowEvent* AEvento) {
    QWidget::showEvent(AEvento);
    AjustarGrelha();
    FGrelha->Actualizar();
}

void TFormMain::PintarCelula(QPainter& ACanvas, int ARow, int ACol, const QRect& ARect,
                             bool AFocada) {
    const TOmbrixBoard* board = FJogo.Board();
    if (!board || ARow >= board->Size() || ACol >= board->Size())
        return;
    DesenharCelula(ACanvas, ARect, board->GetValue(ARow, ACol), FJogo.PretaVisivel(ARow, ACol),
                   FJogo.Aspecto(ARow, ACol), FamiliaJanela(), true);
    if (AFocada) {
        ACanvas.save();
        ACanvas.setPen(QPen(palette().color(QPalette::Highlight), 3));
        ACanvas.setBrush(Qt::NoBrush);
        ACanvas.drawRect(QRectF(ARect).adjusted(2.5, 2.5, -2.5, -2.5));
        ACanvas.restore();
    }
}

QString TFormMain::DescricaoCelula(int ARow, int ACol) const {
    const TOmbrixBoard* board = FJogo.Board();
    if (!board || ARow >= board->Size() || ACol >= board->Size())
        return {};
    const auto cor = [](TCellState AEstado) {
        return AEstado == csBlack ? QStringLiteral("preta") : QStringLiteral("branca");
    };
    QString descricao = QStringLiteral("linha %1, coluna %2: %3, %4")
                            .arg(ARow + 1)
                            .arg(ACol + 1)
                            .arg(board->GetValue(ARow, ACol))
                            .arg(cor(board->GetState(ARow, ACol)));
    switch (FJogo.Aspecto(ARow, ACol)) {
    case acErrada:
        descricao += QStringLiteral(", errada");
        break;
    case acDica:
        descricao += QStringLiteral(", dica");
        break;
    case acRelacionada:
        descricao += QStringLiteral(", justifica a dica");
        break;
    case acNormal:
        break;
    }
    if (FJogo.Estado() == gsSolutionShown)
        descricao += QStringLiteral(", solução: ") + cor(board->GetSolution(ARow, ACol));
    return descricao;
}

void TFormMain::AdoptarTabuleiro(std::unique_ptr<TOmbrixBoard> ABoard,
                                 TOmbrixDificuldade ADificuldade) {
    FJogo.Adoptar(std::move(ABoard), ADificuldade);
    MostrarNovoTabuleiro();
}

void TFormMain::MostrarNovoTabuleiro() {
    FBitBtnVerSolucao->setText(QStringLiteral("Ver Solução"));
    FGrelha->DefinirDimensao(FJogo.Board()->Size());
    AjustarGrelha();
    FGrelha->Actualizar();
    FocarGrelha();
}

void TFormMain::FocarGrelha() {
    if (isVisible() && isEnabled())
        FGrelha->setFocus();
}

void TFormMain::ActualizarLabelTamanho() {
    FLabelTamanho->setText(QStringLiteral("Seleccionado: %1x%1 / %2")
                               .arg(TamanhoConfigurado())
                               .arg(NomeNivel(FNivelConfigurado)));
}

void TFormMain::Relatar(const TLinhas& ALinhas) {
    QStringList linhas;
    for (const std::string& linha : ALinhas)
        linhas << QString::fromStdString(linha);
    Relatar(linhas);
}

void TFormMain::Relatar(const QStringList& ALinhas) {
    MostrarNaInformacao(ALinhas);
    FAnunciador->Anunciar(ALinhas.join(QLatin1Char(' ')));
}

void TFormMain::MostrarNaInformacao(const QStringList& ALinhas) {
    FMemo->clear();
    for (const QString& linha : ALinhas)
        FMemo->appendPlainText(linha);
}

// ------------------------------------------------------------------ play

void TFormMain::AlternarCelula(int ARow, int ACol) {
    if (!FLoteEmCurso && FJogo.Alternar(ARow, ACol)) {
        FGrelha->Actualizar();
        FGrelha->AnunciarCelula(ARow, ACol);
    }
}

void TFormMain::Desfazer() {
    if (!FLoteEmCurso)
        MostrarJogada(FJogo.Desfazer());
}

void TFormMain::Refazer() {
    if (!FLoteEmCurso)
        MostrarJogada(FJogo.Refazer());
}

void TFormMain::MostrarJogada(const TLinhas& ALinhas) {
    FGrelha->Actualizar();
    if (!ALinhas.empty())
        Relatar(ALinhas);
}

void TFormMain::BitBtnGerarClick() {
    if (PodeSubstituir())
        GerarNovoPuzzle();
}

void TFormMain::GerarNovoPuzzle() {
    const std::int32_t tamanho = TamanhoConfigurado();
    Relatar({QStringLiteral("A gerar puzzle %1x%1 / %2...")
                 .arg(tamanho)
                 .arg(NomeNivel(FNivelConfigurado))});
    std::unique_ptr<TOmbrixBoard> board;
    TOmbrixResultadoGeracao resultado;
    QElapsedTimer cronometro;
    qint64 decorrido = 0;
    {
        TEsperaComBotao espera(FBitBtnGerar);
        QCoreApplication::processEvents();
        cronometro.start();
        board = FEngine.Gerar(tamanho, FNivelConfigurado, resultado);
        decorrido = cronometro.elapsed();
    }
    if (!board) {
        Relatar(
            {QStringLiteral("Não foi possível gerar um puzzle com esta configuração."),
             QStringLiteral("Tente outra vez, ou escolha outro tamanho."),
             QStringLiteral("[Diagnóstico] Tempo até desistir: %1s.").arg(Segundos(decorrido))});
        return;
    }
    AdoptarTabuleiro(std::move(board), resultado.Dificuldade);
    Relatar({QStringLiteral("Puzzle gerado: %1x%1 / %2. Tempo: %3s.")
                 .arg(FJogo.Board()->Size())
                 .arg(NomeNivel(FJogo.Dificuldade()))
                 .arg(Segundos(decorrido))});
}

void TFormMain::BitBtnVerSolucaoClick() {
    MostrarJogada(FJogo.AlternarSolucao());
    FBitBtnVerSolucao->setText(FJogo.Estado() == gsSolutionShown
                                   ? QStringLiteral("Esconder Solução")
                                   : QStringLiteral("Ver Solução"));
}

void TFormMain::BitBtnVerificarClick() {
    const TLinhas linhas = FJogo.Verificar();
    MostrarJogada(linhas);
    if (FJogo.Estado() == gsSolved)
        FDialogos->Informar(QString::fromStdString(linhas.front())); // the congratulations
}

void TFormMain::BitBtnLimparClick() {
    if (!FJogo.Board())
        return;
    MostrarJogada(FJogo.Limpar());
    FBitBtnVerSolucao->setText(QStringLiteral("Ver Solução"));
    FocarGrelha();
}

void TFormMain::BitBtnDicaClick() {
    MostrarJogada(FJogo.Dica());
    if (const TOmbrixDica* dica = FJogo.DicaVisivel()) {
        FGrelha->DefinirCelulaActual(dica->Celula.Row, dica->Celula.Col);
        FocarGrelha();
    }
}

// ------------------------------------------------------------------ other windows

void TFormMain::BitBtnConfigurarClick() {
    if (!FFormConfiguracao)
        return;
    const int tamanhoAntigo = FIndiceTamanho;
    const TOmbrixDificuldade nivelAntigo = FNivelConfigurado;
    FFormConfiguracao->DefinirConfiguracaoPuzzle(FIndiceTamanho, FNivelConfigurado);
    FFormConfiguracao->DefinirConfiguracaoLote(FIndiceTamanhoLote, FModoLote, FDificuldadeLote,
                                               FQuantidadeLote, FTituloLote);
    if (FDialogos->MostrarModal(*FFormConfiguracao) != QDialog::Accepted)
        return;
    int tamanhoNovo = tamanhoAntigo;
    FFormConfiguracao->CarregarConfiguracaoPuzzle(tamanhoNovo, FNivelConfigurado);
    FFormConfiguracao->CarregarConfiguracaoLote(FIndiceTamanhoLote, FModoLote, FDificuldadeLote,
                                                FQuantidadeLote, FTituloLote);
    if (tamanhoNovo < 0 || tamanhoNovo >= static_cast<int>(TamanhosTabuleiro.size()))
        tamanhoNovo = tamanhoAntigo;
    if (FIndiceTamanhoLote < 0 || FIndiceTamanhoLote >= static_cast<int>(TamanhosTabuleiro.size()))
        FIndiceTamanhoLote = 1;
    if (tamanhoNovo == tamanhoAntigo && FNivelConfigurado == nivelAntigo)
        return;
    if (FJogo.HaJogadasPorGravar() && FJogo.Estado() != gsSolved &&
        !PerguntarJogadasPorGravar(QStringLiteral(
            "A nova configuração substitui o puzzle actual do ecrã.\nHá jogadas por gravar. "
            "Guardar antes de continuar?"))) {
        FNivelConfigurado = nivelAntigo;
        return;
    }
    FIndiceTamanho = tamanhoNovo;
    ActualizarLabelTamanho();
    GerarNovoPuzzle();
}

void TFormMain::MostrarExplicacao() {
    if (FLoteEmCurso || !FJogo.Board())
        return;
    TFormExplicacao janela(*FJogo.Board(), this);
    FDialogos->MostrarModal(janela);
}

void TFormMain::BitBtnAjudaClick() {
    if (FFormAjuda)
        FDialogos->MostrarModal(*FFormAjuda);
}

void TFormMain::BitBtnSobreClick() {
    if (FFormSobre)
        FDialogos->MostrarModal(*FFormSobre);
}
