#include "ui/JanelaPrincipal.h"

#include "logic/analise/ExplicacaoEmFundo.h"
#include "logic/jogo/FicheirosJogador.h"
#include "render/PintorCelula.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/ComandosJanela.h"
#include "ui/Dados.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/Estilo.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/ImagemPuzzle.h"
#include "ui/JanelaAjuda.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaExplicacao.h"
#include "ui/JanelaSobre.h"
#include "ui/Trabalho.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace ombrix {

namespace {

// Below this a number is no longer easy to read: a smaller view scrolls the board instead.
constexpr int CelulaMinima = 20;
constexpr int CelulaMaxima = 64;
// Work shorter than this shows no progress, which would only flicker.
constexpr int EsperaAntesDoProgresso = 400;

} // namespace

TFormMain::TFormMain(QWidget* APai) : TFormMain(std::make_unique<TDefinicoes>(), APai) {}

TFormMain::TFormMain(std::unique_ptr<TDefinicoes> ADefinicoes, QWidget* APai)
    : QMainWindow(APai), FDefinicoes(std::move(ADefinicoes)),
      FDialogos(std::make_unique<TDialogosQt>(this)),
      FJogo(FEngine, std::make_unique<TFicheirosJogador>(CaminhoSistema(PastaDados()))) {
    setObjectName(QStringLiteral("FormMain"));
    setFont(FonteJanela());
    FTrabalho = new TTrabalho(this);
    CriarComandos();
    auto* centro = new QWidget(this);
    auto* disposicao = new QHBoxLayout(centro);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    FAnunciador = new TAnunciador(this);

    FPanelGrelha = new QScrollArea(centro);
    FPanelGrelha->setObjectName(QStringLiteral("PanelGrelha"));
    FPanelGrelha->setFrameShape(QFrame::NoFrame);
    FPanelGrelha->setFocusPolicy(Qt::NoFocus);
    FPanelGrelha->setWidgetResizable(false);
    FPanelGrelha->viewport()->installEventFilter(this);
    FAreaGrelha = new QWidget;
    FAreaGrelha->setObjectName(QStringLiteral("AreaGrelha"));
    FGrelha = new TGrelhaOmbrix(FAreaGrelha);
    FGrelha->setObjectName(QStringLiteral("StringGrid1"));
    FPanelGrelha->setWidget(FAreaGrelha);
    FGrelha->DefinirPintor([this](QPainter& c, int r, int k, const QRect& rect, bool focada) {
        PintarCelula(c, r, k, rect, focada);
    });
    FGrelha->DefinirDescritor([this](int r, int k) { return DescricaoCelula(r, k); });
    FGrelha->DefinirAnunciar([this](const QString& texto) { FAnunciador->Anunciar(texto); });
    FGrelha->setAccessibleName(QStringLiteral("Tabuleiro"));
    FGrelha->setAccessibleDescription(
        QStringLiteral("As setas movem a célula actual; Espaço ou Enter pinta-a de preto ou de "
                       "branco"));
    // A stroke paints every cell it passes as its first cell became.
    connect(FGrelha, &TGrelhaOmbrix::TracoComecou, this, [this](int ARow, int ACol) {
        if (FTrabalhoActual == blDuranteNovoTabuleiro || !FJogo.PodeMudarSombreado())
            return;
        FCorDoTraco = FJogo.Board()->GetState(ARow, ACol) == csBlack ? csWhite : csBlack;
        FJogo.ComecarTraco();
        if (FJogo.PintarNoTraco(ARow, ACol, FCorDoTraco)) {
            FGrelha->Actualizar();
            FGrelha->AnunciarCelula(ARow, ACol);
        }
    });
    connect(FGrelha, &TGrelhaOmbrix::TracoPassou, this, [this](int ARow, int ACol) {
        if (FJogo.PintarNoTraco(ARow, ACol, FCorDoTraco)) {
            FGrelha->Actualizar();
            FGrelha->AnunciarCelula(ARow, ACol);
        }
    });
    connect(FGrelha, &TGrelhaOmbrix::TracoAcabou, this, [this] {
        FJogo.AcabarTraco();
        DepoisDeJogar();
    });
    connect(FGrelha, &TGrelhaOmbrix::MarcaPedida, this, &TFormMain::MarcarCelula);
    connect(FGrelha, &TGrelhaOmbrix::AlternarActual, this,
            [this] { AlternarCelula(FGrelha->LinhaActual(), FGrelha->ColunaActual()); });
    connect(FGrelha, &TGrelhaOmbrix::CelulaActualMudou, this, [this](int ARow, int ACol) {
        const QRect celula = FGrelha->RectCelula(ARow, ACol).translated(FGrelha->pos());
        FPanelGrelha->ensureVisible(celula.center().x(), celula.center().y(),
                                    celula.width() / 2 + 1, celula.height() / 2 + 1);
    });
    disposicao->addWidget(FPanelGrelha, 1);
    disposicao->addWidget(CriarPainelLateral());
    setCentralWidget(centro);
    CriarBarraEstado();

    setAcceptDrops(!FiltroImagens().isEmpty()); // a picture dropped opens in the editor
    const QString imagens = FiltroImagens();
    FOpenDialog1 = {QStringLiteral("Ombrix (*.obx);;Grelha de números (*.txt);;") +
                        (imagens.isEmpty() ? QString() : imagens + QStringLiteral(";;")) +
                        QStringLiteral("Todos os ficheiros (*)"),
                    false,
                    {},
                    FDefinicoes->Texto(dfPastaJogos)};
    FSaveDialog1 = {QStringLiteral("Ombrix (*.obx)"), true, {}, FDefinicoes->Texto(dfPastaJogos)};
    FSaveDialogPdf = {QStringLiteral("PDF (*.pdf)"), true, {}, FDefinicoes->Texto(dfPastaPdf)};
    FSaveDialogLotePdf = {QStringLiteral("PDF (*.pdf)"), true, {}, {}};
    FPastaLotePdf = FDefinicoes->Texto(dfPastaLote);

    // The size of the first start, brought within a small screen; later starts, the user's.
    if (!restoreGeometry(FDefinicoes->Bytes(dfGeometriaJanela))) {
        QSize tamanho(944, 698);
        if (const QScreen* ecra = QGuiApplication::primaryScreen())
            tamanho = tamanho.boundedTo(ecra->availableGeometry().size());
        resize(tamanho);
    }

    OuvirJogo();
    // The game left unfinished last time, or the first puzzle. Every message of the start is
    // shown, in order.
    TLinhas avisos;
    if (!FJogo.Comecar(FDefinicoes->Inteiro(dfContinuar) != 0, avisos)) {
        const TOmbrixDificuldade nivel = NivelConfigurado();
        TOmbrixResultadoGeracao resultado;
        auto board = FEngine.Gerar(TamanhoConfigurado(), nivel, resultado);
        if (!board) {
            board = std::make_unique<TOmbrixBoard>(TamanhoConfigurado());
            board->LimparJogada();
        }
        FJogo.Adoptar(std::move(board), resultado.Sucesso ? resultado.Dificuldade : nivel);
    }
    TLinhas estatisticas;
    FJogo.Estatisticas(estatisticas);
    avisos.insert(avisos.end(), estatisticas.begin(), estatisticas.end());
    AplicarOpcoes();
    ActualizarLabelTamanho();
    ActualizarIdentificacao();
    FGrelha->DefinirDimensao(FJogo.Board()->Size());
    ActualizarRelogio();
    if (!avisos.empty())
        Relatar(avisos);
}

void TFormMain::OuvirJogo() {
    TOuvintesJogo ouvintes;
    ouvintes.Modificado = [this](bool) { ActualizarIdentificacao(); };
    // Shown after the move's own lines, as the last word.
    ouvintes.Resolvido = [this](const TResolucao& AResolucao) { FParabensPorDar = AResolucao; };
    ouvintes.Relogio = [this](bool) { ActualizarRelogio(); };
    FJogo.DefinirOuvintes(std::move(ouvintes));
}

QString TFormMain::FicheiroJogo() const {
    return FJogo.Ficheiro().empty() ? QString() : QFile::decodeName(FJogo.Ficheiro().c_str());
}

TFormMain::~TFormMain() {
    // The work may use the engine and the session: it ends before they go.
    FTrabalho->Cancelar();
    FTrabalho->Esperar();
}

void TFormMain::DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao,
                               TFormSobre* ASobre) {
    FFormAjuda = AAjuda;
    FFormConfiguracao = AConfiguracao;
    FFormSobre = ASobre;
}

void TFormMain::DefinirDialogos(std::unique_ptr<TDialogos> ADialogos) {
    FDialogos = std::move(ADialogos);
}

void TFormMain::CriarComandos() {
    for (const TComandoJanela& c : ComandosJanela) {
        auto* accao = new QAction(QString::fromUtf8(c.Legenda), this);
        accao->setObjectName(QString::fromUtf8(c.Nome));
        accao->setShortcuts(AtalhosDe(c));
        accao->setToolTip(DicaDe(c));
        if (c.Opcao >= 0) {
            // The setting changes first: its command then reads it where it is used.
            const auto chave = static_cast<TChaveDefinicao>(c.Opcao);
            accao->setCheckable(true);
            accao->setChecked(FDefinicoes->Inteiro(chave) != 0);
            connect(accao, &QAction::toggled, this,
                    [this, chave](bool ALigada) { FDefinicoes->DefinirInteiro(chave, ALigada); });
        }
        connect(accao, &QAction::triggered, this, c.Accao);
        // The keys work wherever the focus is in the window, the menus closed or hidden.
        addAction(accao);
        FAccoes.push_back(accao);
    }
    std::vector<std::size_t> ordem(ComandosJanela.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [](std::size_t a, std::size_t b) {
        const TComandoJanela& x = ComandosJanela[a];
        const TComandoJanela& y = ComandosJanela[b];
        return std::pair(x.Menu, x.OrdemMenu) < std::pair(y.Menu, y.OrdemMenu);
    });
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("BarraMenus"));
    QMenu* menus[] = {barra->addMenu(TituloMenu(mjJogo)), barra->addMenu(TituloMenu(mjFicheiro)),
                      barra->addMenu(TituloMenu(mjOpcoes)), barra->addMenu(TituloMenu(mjAjuda))};
    for (const std::size_t i : ordem) {
        QMenu* menu = menus[ComandosJanela[i].Menu];
        if (ComandosJanela[i].SeparadorAntes)
            menu->addSeparator();
        menu->addAction(FAccoes[i]);
    }
}

QWidget* TFormMain::CriarPainelLateral() {
    auto* lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("PanelLateral"));
    lateral->setFixedWidth(220);
    auto* coluna = new QVBoxLayout(lateral);
    coluna->setContentsMargins(8, 8, 8, 6);
    coluna->setSpacing(3);

    QWidget* anterior = FGrelha;
    int grupo = 0;
    for (std::size_t i = 0; i < ComandosJanela.size(); ++i) {
        const TComandoJanela& c = ComandosJanela[i];
        if (c.GrupoPainel < 0)
            continue;
        if (c.GrupoPainel != grupo) {
            // The groups stand apart, further when there is room.
            coluna->addSpacing(8);
            coluna->addStretch(1);
            grupo = c.GrupoPainel;
        }
        QAction* accao = FAccoes[i];
        auto* botao = new QPushButton(accao->text(), lateral);
        botao->setObjectName(accao->objectName());
        botao->setToolTip(accao->toolTip());
        botao->setMinimumWidth(150);
        connect(botao, &QPushButton::clicked, accao, &QAction::trigger);
        connect(accao, &QAction::changed, botao, [botao, accao] {
            botao->setText(accao->text());
            botao->setEnabled(accao->isEnabled());
        });
        coluna->addWidget(botao, 0, Qt::AlignHCenter);
        QWidget::setTabOrder(anterior, botao);
        anterior = botao;
    }
    coluna->addSpacing(8);
    coluna->addStretch(1);

    FLabelTamanho = new QLabel(lateral);
    FLabelTamanho->setObjectName(QStringLiteral("LabelTamanhoConfigurado"));
    FLabelTamanho->setAlignment(Qt::AlignCenter);
    FLabelTamanho->setAccessibleDescription(
        QStringLiteral("Tamanho e nível do próximo puzzle gerado"));
    coluna->addWidget(FLabelTamanho);

    FMemo = new QPlainTextEdit(lateral);
    FMemo->setObjectName(QStringLiteral("MemoInformacao"));
    FMemo->setReadOnly(true);
    FMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FMemo->setAccessibleName(QStringLiteral("Informação"));
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Three lines at the least; more as the window grows.
    FMemo->setMinimumHeight(FMemo->fontMetrics().lineSpacing() * 3 + 12);
    FMemo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    coluna->addWidget(FMemo, 4);
    QWidget::setTabOrder(anterior, FMemo);
    return lateral;
}

void TFormMain::CriarBarraEstado() {
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("BarraEstado"));
    FProgresso = new QProgressBar(barra);
    FProgresso->setObjectName(QStringLiteral("BarraProgresso"));
    FProgresso->setRange(0, 0); // busy: the work does not know how far it is
    FProgresso->setMaximumWidth(160);
    FProgresso->setAccessibleName(QStringLiteral("A trabalhar"));
    FProgresso->hide();
    FCancelar = new QPushButton(QStringLiteral("Cancelar"), barra);
    FCancelar->setObjectName(QStringLiteral("BotaoCancelarTrabalho"));
    FCancelar->setToolTip(QStringLiteral("Parar o trabalho em curso (Esc)"));
    FCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    FCancelar->hide();
    connect(FCancelar, &QPushButton::clicked, FTrabalho, &TTrabalho::Cancelar);
    barra->addWidget(FProgresso);
    barra->addWidget(FCancelar);
    FLabelPuzzle = new QLabel(barra);
    FLabelPuzzle->setObjectName(QStringLiteral("LabelPuzzle"));
    FLabelPuzzle->setAccessibleDescription(QStringLiteral("O puzzle que está no tabuleiro"));
    barra->addPermanentWidget(FLabelPuzzle);
    FLabelRelogio = new QLabel(barra);
    FLabelRelogio->setObjectName(QStringLiteral("LabelRelogio"));
    FLabelRelogio->setAccessibleName(QStringLiteral("Tempo de jogo"));
    barra->addPermanentWidget(FLabelRelogio);
    FTemporizadorRelogio = new QTimer(this);
    FTemporizadorRelogio->setInterval(250);
    connect(FTemporizadorRelogio, &QTimer::timeout, this, &TFormMain::ActualizarRelogio);
    FTemporizadorRelogio->start();
    FTemporizadorEmCurso = new QTimer(this);
    FTemporizadorEmCurso->setSingleShot(true);
    FTemporizadorEmCurso->setInterval(400);
    connect(FTemporizadorEmCurso, &QTimer::timeout, this, &TFormMain::GuardarEmCurso);

    FTemporizadorProgresso = new QTimer(this);
    FTemporizadorProgresso->setSingleShot(true);
    FTemporizadorProgresso->setInterval(EsperaAntesDoProgresso);
    connect(FTemporizadorProgresso, &QTimer::timeout, this, [this] {
        FProgresso->show();
        FCancelar->show();
    });
    connect(FTrabalho, &TTrabalho::Terminou, this, [this] { BloquearDuranteTrabalho(blLivre); });
}

QAction* TFormMain::Accao(const char* ANome) const {
    for (QAction* accao : FAccoes)
        if (accao->objectName() == QLatin1String(ANome))
            return accao;
    return nullptr;
}

TFormExplicacao* TFormMain::JanelaExplicacao() const {
    return FFormExplicacao;
}

bool TFormMain::TrabalhoEmCurso() const {
    return FTrabalho->EmCurso();
}

std::int32_t TFormMain::TamanhoConfigurado() const {
    return TamanhosTabuleiro[static_cast<std::size_t>(FDefinicoes->Inteiro(dfIndiceTamanho))];
}

TOmbrixDificuldade TFormMain::NivelConfigurado() const {
    return static_cast<TOmbrixDificuldade>(FDefinicoes->Inteiro(dfNivel));
}

void TFormMain::AjustarGrelha() {
    const int n = FGrelha->Dimensao();
    if (n == 0)
        return;
    // The cell from the whole view, so that scroll bars coming and going do not change it.
    const QSize maximo = FPanelGrelha->maximumViewportSize();
    const int m = std::min(maximo.width(), maximo.height());
    if (m <= 0)
        return;
    // The cell that fits with the numbers' margin, then the player's zoom past the cap.
    int celula = std::clamp(m / n, CelulaMinima, CelulaMaxima);
    while (celula > CelulaMinima && FGrelha->Lado(celula) > m)
        --celula;
    celula = std::max(CelulaMinima,
                      static_cast<int>(celula * std::pow(1.2, FDefinicoes->Inteiro(dfZoom))));
    const int lado = FGrelha->Lado(celula);
    FGrelha->DefinirTamanhoCelula(celula);
    // Centred in the view; a board larger than the view scrolls, never clipped.
    const QSize vista = FPanelGrelha->viewport()->size();
    const QSize area(std::max(vista.width(), lado), std::max(vista.height(), lado));
    FAreaGrelha->resize(area);
    FGrelha->setGeometry((area.width() - lado) / 2, (area.height() - lado) / 2, lado, lado);
}

bool TFormMain::eventFilter(QObject* AObjecto, QEvent* AEvento) {
    if (AObjecto == FPanelGrelha->viewport() && AEvento->type() == QEvent::Resize)
        AjustarGrelha();
    return QMainWindow::eventFilter(AObjecto, AEvento);
}

void TFormMain::showEvent(QShowEvent* AEvento) {
    QMainWindow::showEvent(AEvento);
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
    if (FJogo.Marcada(ARow, ACol))
        DesenharMarca(ACanvas, ARect);
    if (FJogo.MudouDesdeOPonto(ARow, ACol))
        DesenharMudancaDesdePonto(ACanvas, ARect);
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
    if (FJogo.Marcada(ARow, ACol))
        descricao += QStringLiteral(", marcada");
    if (FJogo.MudouDesdeOPonto(ARow, ACol))
        descricao += QStringLiteral(", mudou desde o ponto");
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
    case acConflito:
        descricao += QStringLiteral(", quebra uma regra");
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
    FHaviaConflitos = false;
    Accao("BitBtnVerSolucao")->setText(QStringLiteral("Ver Solução"));
    FGrelha->DefinirDimensao(FJogo.Board()->Size());
    AjustarGrelha();
    FGrelha->Actualizar();
    ActualizarIdentificacao();
    ActualizarRelogio();
    AgendarGuardarEmCurso();
    FocarGrelha();
}

void TFormMain::FocarGrelha() {
    if (isVisible() && isEnabled())
        FGrelha->setFocus();
}

void TFormMain::ActualizarLabelTamanho() {
    FLabelTamanho->setText(QStringLiteral("Seleccionado: %1x%1 / %2")
                               .arg(TamanhoConfigurado())
                               .arg(NomeNivel(NivelConfigurado())));
}

void TFormMain::ActualizarIdentificacao() {
    const QString titulo = QStringLiteral("OMBRIX | by Quelmar");
    const QString ficheiro = FicheiroJogo();
    setWindowTitle(ficheiro.isEmpty() ? titulo
                                      : QStringLiteral("%1 — %2[*]").arg(titulo, SoNome(ficheiro)));
    setWindowModified(!ficheiro.isEmpty() && FJogo.HaJogadasPorGravar());
    if (const TOmbrixBoard* board = FJogo.Board()) {
        QString puzzle = QStringLiteral("Em jogo: %1x%1 / %2")
                             .arg(board->Size())
                             .arg(NomeNivel(FJogo.Dificuldade()));
        if (!ficheiro.isEmpty())
            puzzle += QStringLiteral(" — ") + SoNome(ficheiro);
        FLabelPuzzle->setText(puzzle);
    }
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

void TFormMain::BloquearDuranteTrabalho(TBloqueio ATrabalho) {
    FTrabalhoActual = ATrabalho;
    for (std::size_t i = 0; i < FAccoes.size(); ++i) {
        const TBloqueio bloqueio = ComandosJanela[i].Bloqueio;
        const bool bloqueada =
            ATrabalho != blLivre && bloqueio != blLivre &&
            (ATrabalho == blDuranteNovoTabuleiro || bloqueio == blDuranteTrabalho);
        FAccoes[i]->setEnabled(!bloqueada);
    }
    if (ATrabalho != blLivre) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        FTemporizadorProgresso->start();
    } else {
        QGuiApplication::restoreOverrideCursor();
        FTemporizadorProgresso->stop();
        FProgresso->hide();
        FCancelar->hide();
    }
}

// ------------------------------------------------------------------ play

void TFormMain::JogarNaCelula(int ARow, int ACol,
                              bool (TJogo::*AJogada)(std::int32_t, std::int32_t)) {
    // A board on its way replaces this one: moves made meanwhile would be lost unasked.
    if (FTrabalhoActual == blDuranteNovoTabuleiro)
        return;
    if ((FJogo.*AJogada)(ARow, ACol)) {
        FGrelha->Actualizar();
        FGrelha->AnunciarCelula(ARow, ACol);
        DepoisDeJogar();
    }
}

void TFormMain::AlternarCelula(int ARow, int ACol) {
    JogarNaCelula(ARow, ACol, &TJogo::Alternar);
}

void TFormMain::Desfazer() {
    MostrarJogada(FJogo.Desfazer());
}

void TFormMain::Refazer() {
    MostrarJogada(FJogo.Refazer());
}

void TFormMain::MostrarJogada(const TLinhas& ALinhas) {
    FGrelha->Actualizar();
    if (!ALinhas.empty())
        Relatar(ALinhas);
    DepoisDeJogar();
}

void TFormMain::BitBtnGerarClick() {
    if (PodeSubstituir())
        GerarNovoPuzzle();
}

namespace {

struct TPuzzleGerado {
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixResultadoGeracao Resultado;
    qint64 Milissegundos = 0;
};

} // namespace

void TFormMain::GerarNovoPuzzle(std::optional<std::uint64_t> ASemente) {
    const std::int32_t tamanho = TamanhoConfigurado();
    const TOmbrixDificuldade nivel = NivelConfigurado();
    Relatar({QStringLiteral("A gerar puzzle %1x%1 / %2...").arg(tamanho).arg(NomeNivel(nivel))});
    BloquearDuranteTrabalho(blDuranteNovoTabuleiro);
    FTrabalho->Iniciar<TPuzzleGerado>(
        [this, tamanho, nivel, ASemente, cancelar = FTrabalho->Cancelamento()] {
            TPuzzleGerado gerado;
            QElapsedTimer cronometro;
            cronometro.start();
            gerado.Board = ASemente ? FEngine.Gerador().GerarComDificuldade(
                                          tamanho, nivel, *ASemente, gerado.Resultado, cancelar)
                                    : FEngine.Gerar(tamanho, nivel, gerado.Resultado, cancelar);
            gerado.Milissegundos = cronometro.elapsed();
            return gerado;
        },
        [this, ASemente](TPuzzleGerado& AGerado) {
            if (!AGerado.Board && FTrabalho->Cancelado()) {
                Relatar({QStringLiteral("Geração cancelada; o puzzle do tabuleiro continua.")});
                return;
            }
            if (!AGerado.Board) {
                Relatar({QStringLiteral("Não foi possível gerar um puzzle com esta configuração."),
                         QStringLiteral("Tente outra vez, ou escolha outro tamanho."),
                         QStringLiteral("[Diagnóstico] Tempo até desistir: %1s.")
                             .arg(Segundos(AGerado.Milissegundos))});
                return;
            }
            AdoptarTabuleiro(std::move(AGerado.Board), AGerado.Resultado.Dificuldade);
            if (ASemente) {
                Relatar({QStringLiteral("Puzzle n.º %1: %2x%2 / %3. Tempo: %4s.")
                             .arg(*ASemente)
                             .arg(FJogo.Board()->Size())
                             .arg(NomeNivel(FJogo.Dificuldade()))
                             .arg(Segundos(AGerado.Milissegundos))});
                return;
            }
            Relatar({QStringLiteral("Puzzle gerado: %1x%1 / %2. Tempo: %3s.")
                         .arg(FJogo.Board()->Size())
                         .arg(NomeNivel(FJogo.Dificuldade()))
                         .arg(Segundos(AGerado.Milissegundos))});
        });
}

void TFormMain::BitBtnVerSolucaoClick() {
    MostrarJogada(FJogo.AlternarSolucao());
    Accao("BitBtnVerSolucao")
        ->setText(FJogo.Estado() == gsSolutionShown ? QStringLiteral("Esconder Solução")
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
    Accao("BitBtnVerSolucao")->setText(QStringLiteral("Ver Solução"));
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
    TDefinicoes& d = *FDefinicoes;
    const int tamanhoAntigo = d.Inteiro(dfIndiceTamanho);
    const TOmbrixDificuldade nivelAntigo = NivelConfigurado();
    FFormConfiguracao->DefinirConfiguracaoPuzzle(tamanhoAntigo, nivelAntigo);
    FFormConfiguracao->DefinirConfiguracaoLote(
        d.Inteiro(dfIndiceTamanhoLote), static_cast<TModoDificuldadeLote>(d.Inteiro(dfModoLote)),
        static_cast<TOmbrixDificuldade>(d.Inteiro(dfDificuldadeLote)), d.Inteiro(dfQuantidadeLote),
        d.Texto(dfTituloLote));
    if (FDialogos->MostrarModal(*FFormConfiguracao) != QDialog::Accepted)
        return;
    int tamanhoNovo = tamanhoAntigo;
    TOmbrixDificuldade nivelNovo = nivelAntigo;
    FFormConfiguracao->CarregarConfiguracaoPuzzle(tamanhoNovo, nivelNovo);
    if (tamanhoNovo < 0 || tamanhoNovo > UltimoIndiceTamanho)
        tamanhoNovo = tamanhoAntigo;
    int tamanhoLote = 1;
    TModoDificuldadeLote modoLote = mdlProgressivo;
    TOmbrixDificuldade nivelLote = odMedio;
    int quantidadeLote = QuantidadeMaximaLote;
    QString tituloLote;
    FFormConfiguracao->CarregarConfiguracaoLote(tamanhoLote, modoLote, nivelLote, quantidadeLote,
                                                tituloLote);
    // The batch options are kept at once, whatever follows; a value out of range reads as its
    // default.
    d.DefinirInteiro(dfIndiceTamanhoLote, tamanhoLote);
    d.DefinirInteiro(dfModoLote, modoLote);
    d.DefinirInteiro(dfDificuldadeLote, nivelLote);
    d.DefinirInteiro(dfQuantidadeLote, quantidadeLote);
    d.DefinirTexto(dfTituloLote, tituloLote);
    if (tamanhoNovo == tamanhoAntigo && nivelNovo == nivelAntigo)
        return;
    if (FJogo.HaJogadasPorGravar() && FJogo.Estado() != gsSolved &&
        !PerguntarJogadasPorGravar(QStringLiteral(
            "A nova configuração substitui o puzzle actual do ecrã.\nHá jogadas por gravar. "
            "Guardar antes de continuar?")))
        return;
    d.DefinirInteiro(dfIndiceTamanho, tamanhoNovo);
    d.DefinirInteiro(dfNivel, nivelNovo);
    ActualizarLabelTamanho();
    GerarNovoPuzzle();
}

void TFormMain::MostrarExplicacao() {
    if (!FJogo.Board())
        return;
    Relatar({QStringLiteral("A explicar a solução...")});
    BloquearDuranteTrabalho(blDuranteTrabalho);
    // The session worked it out as the puzzle came on the board: this only waits for it.
    const std::shared_ptr<TExplicacaoEmFundo> emFundo = FJogo.Explicacao();
    FTrabalho->Iniciar<std::shared_ptr<const TExplicacao>>(
        [emFundo] { return emFundo->Obter(); },
        [this, emFundo](std::shared_ptr<const TExplicacao>& AExplicacao) {
            if (FTrabalho->Cancelado()) {
                Relatar({QStringLiteral("Explicação cancelada.")});
                return;
            }
            // One explanation open at a time, of the puzzle asked for last.
            if (FFormExplicacao)
                FFormExplicacao->close();
            FFormExplicacao = new TFormExplicacao(emFundo->Numeros(), *AExplicacao, this);
            FFormExplicacao->setAttribute(Qt::WA_DeleteOnClose);
            connect(FFormExplicacao, &TFormExplicacao::DoMeuTabuleiroPedido, this,
                    &TFormMain::ExplicarDoMeuTabuleiro);
            FMemo->clear();
            FFormExplicacao->show();
            FFormExplicacao->raise();
            FFormExplicacao->activateWindow();
        });
}

void TFormMain::ExplicarDoMeuTabuleiro() {
    if (!FJogo.Board() || !FFormExplicacao || FTrabalho->EmCurso())
        return;
    // The explanation stays open while other puzzles are played: only its own puzzle's board
    // can be walked from.
    const TOmbrixBoard& numeros = FFormExplicacao->Numeros();
    const TOmbrixBoard& board = *FJogo.Board();
    bool mesmo = numeros.Size() == board.Size();
    for (std::int32_t i = 0; mesmo && i < board.Size() * board.Size(); ++i)
        mesmo = numeros.GetValue(i / board.Size(), i % board.Size()) ==
                board.GetValue(i / board.Size(), i % board.Size());
    if (!mesmo) {
        Relatar({QStringLiteral("A explicação aberta é de outro puzzle: peça-a de novo.")});
        return;
    }
    Relatar({QStringLiteral("A explicar a partir do seu tabuleiro...")});
    BloquearDuranteTrabalho(blDuranteTrabalho);
    const std::shared_ptr<const TOmbrixBoard> copia = board.Clone();
    const auto partida =
        std::make_shared<const TPartidaJogador>(PartidaDoJogador(board, FJogo.Marcas()));
    FTrabalho->Iniciar<std::shared_ptr<const TExplicacao>>(
        [copia, partida] {
            return std::make_shared<const TExplicacao>(ExplicarDesde(*copia, partida->Conhecidas));
        },
        [this, partida](std::shared_ptr<const TExplicacao>& AExplicacao) {
            if (FTrabalho->Cancelado()) {
                Relatar({QStringLiteral("Explicação cancelada.")});
                return;
            }
            FMemo->clear();
            if (!FFormExplicacao)
                return;
            FFormExplicacao->MostrarDoTabuleiro(*AExplicacao, partida->Erros);
            FFormExplicacao->raise();
            FFormExplicacao->activateWindow();
        });
}

void TFormMain::BitBtnAjudaClick() {
    // Beside the board, not over it: the player plays while reading.
    if (!FFormAjuda)
        return;
    FFormAjuda->show();
    FFormAjuda->raise();
    FFormAjuda->activateWindow();
}

void TFormMain::BitBtnSobreClick() {
    if (FFormSobre)
        FDialogos->MostrarModal(*FFormSobre);
}

} // namespace ombrix
