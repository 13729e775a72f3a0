#include "ui/JanelaPrincipal.h"

#include "logic/jogo/FicheirosJogador.h"
#include "ui/Anunciador.h"
#include "ui/CelulaJogo.h"
#include "ui/ComandosFicheiros.h"
#include "ui/ComandosImagem.h"
#include "ui/Dados.h"
#include "ui/EditorPuzzle.h"
#include "ui/Estilo.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/ImagemPuzzle.h"
#include "ui/JanelaComum.h"
#include "ui/JogadasJanela.h"
#include "ui/OutrasJanelas.h"
#include "ui/OuvinteJogo.h"
#include "ui/Trabalho.h"

#include "render/Texto.h"

#include <QAction>
#include <QCloseEvent>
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
#include <numeric>

namespace ombrix {

namespace {

// Below this a number is no longer easy to read: a smaller view scrolls the board instead.
constexpr int CelulaMinima = 20;
constexpr int CelulaMaxima = 64;
// Work shorter than this shows no progress, which would only flicker.
constexpr int EsperaAntesDoProgresso = 400;

} // namespace

TFormMain::TFormMain(std::unique_ptr<TDefinicoes> ADefinicoes, QWidget* APai)
    : QMainWindow(APai), FDefinicoes(std::move(ADefinicoes)),
      FDialogos(std::make_unique<TDialogosQt>(this)),
      FJogo(FEngine, std::make_unique<TFicheirosJogador>(CaminhoSistema(PastaDados()))) {
    setObjectName(QStringLiteral("FormMain"));
    setFont(FonteJanela());
    FTrabalho = new TTrabalho(this);
    FOuvinte = std::make_unique<TOuvinteJogo>(*this);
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
        const QColor foco = palette().color(QPalette::Highlight);
        PintarCelulaJogo(c, FJogo, r, k, rect, focada ? &foco : nullptr);
    });
    FGrelha->DefinirDescritor([this](int r, int k) { return DescricaoCelula(FJogo, r, k); });
    FGrelha->DefinirAnunciar([this](const QString& texto) { FAnunciador->Anunciar(texto); });
    FGrelha->setAccessibleName(QStringLiteral("Tabuleiro"));
    FGrelha->setAccessibleDescription(
        QStringLiteral("As setas movem a célula actual; Espaço ou Enter pinta-a de preto ou de "
                       "branco"));
    connect(FGrelha, &TGrelhaOmbrix::CelulaActualMudou, this, [this](int ARow, int ACol) {
        const QRect celula = FGrelha->RectCelula(ARow, ACol).translated(FGrelha->pos());
        FPanelGrelha->ensureVisible(celula.center().x(), celula.center().y(),
                                    celula.width() / 2 + 1, celula.height() / 2 + 1);
    });
    FJogadas = std::make_unique<TJogadasJanela>(*this);
    FFicheiros = std::make_unique<TComandosFicheiros>(*this);
    FImagens = std::make_unique<TComandosImagem>(*this);
    FJanelas = std::make_unique<TOutrasJanelas>(*this);
    disposicao->addWidget(FPanelGrelha, 1);
    disposicao->addWidget(CriarPainelLateral());
    setCentralWidget(centro);
    CriarBarraEstado();
    setAcceptDrops(!FiltroImagens().isEmpty()); // a picture dropped opens in the editor

    // The size of the first start, brought within a small screen; later starts, the user's.
    if (!restoreGeometry(FDefinicoes->Bytes(dfGeometriaJanela))) {
        QSize tamanho(944, 698);
        if (const QScreen* ecra = QGuiApplication::primaryScreen())
            tamanho = tamanho.boundedTo(ecra->availableGeometry().size());
        resize(tamanho);
    }

    // The game left unfinished last time, or the first puzzle, generated off this thread like
    // every later one. Every message of the start is shown, in order.
    TLinhas avisos;
    if (!FDefinicoes->Aviso().isEmpty())
        avisos.push_back(FDefinicoes->Aviso().toStdString());
    const bool retomado = FJogo.Comecar(FDefinicoes->Inteiro(dfContinuar) != 0, avisos);
    TLinhas estatisticas;
    FJogo.Estatisticas(estatisticas);
    avisos.insert(avisos.end(), estatisticas.begin(), estatisticas.end());
    FJogadas->AplicarOpcoes();
    ActualizarLabelTamanho();
    if (retomado) {
        MostrarNovoTabuleiro();
        if (!avisos.empty())
            Relatar(Linhas(avisos));
    } else {
        FJogadas->GerarPrimeiroPuzzle(Linhas(avisos));
    }
}

TFormMain::~TFormMain() {
    // The work may use the engine and the session: it ends before they go.
    FTrabalho->Cancelar();
    FTrabalho->Esperar();
}

void TFormMain::DefinirDialogos(std::unique_ptr<TDialogos> ADialogos) {
    FDialogos = std::move(ADialogos);
}

bool TFormMain::TrabalhoEmCurso() const {
    return FTrabalho->EmCurso();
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
    barra->addPermanentWidget(FOuvinte->LabelRelogio());

    FTemporizadorProgresso = new QTimer(this);
    FTemporizadorProgresso->setSingleShot(true);
    FTemporizadorProgresso->setInterval(EsperaAntesDoProgresso);
    connect(FTemporizadorProgresso, &QTimer::timeout, this, [this] {
        FProgresso->show();
        FCancelar->show();
    });
    connect(FTrabalho, &TTrabalho::Terminou, this, [this] { BloquearDuranteTrabalho(blLivre); });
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
    // The window manager adds its frame after the window is shown: the whole window, frame and
    // status bar included, is brought within the screen once the frame is known.
    if (!AEvento->spontaneous())
        for (const int espera : {0, 250, 1000})
            QTimer::singleShot(espera, this, &TFormMain::TrazerParaOEcra);
    FOuvinte->ActualizarRelogio(); // the clock runs from the moment the board can be seen
    AjustarGrelha();
    FGrelha->Actualizar();
}

void TFormMain::TrazerParaOEcra() {
    const QScreen* ecra = screen();
    if (!ecra || isMaximized() || isFullScreen())
        return;
    const QRect livre = ecra->availableGeometry();
    const QSize moldura = frameGeometry().size() - geometry().size();
    const QSize cabe = (livre.size() - moldura).expandedTo(minimumSizeHint());
    if (width() > cabe.width() || height() > cabe.height())
        resize(size().boundedTo(cabe));
    const QSize inteira = size() + moldura;
    const QPoint canto = frameGeometry().topLeft();
    const QPoint dentro(std::clamp(canto.x(), livre.left(),
                                   std::max(livre.left(), livre.right() + 1 - inteira.width())),
                        std::clamp(canto.y(), livre.top(),
                                   std::max(livre.top(), livre.bottom() + 1 - inteira.height())));
    if (dentro != canto)
        move(dentro); // a window's position is its frame's
}

void TFormMain::MostrarNovoTabuleiro() {
    Accao("BitBtnVerSolucao")->setText(QStringLiteral("Ver Solução"));
    FGrelha->DefinirDimensao(FJogo.Board()->Size());
    AjustarGrelha();
    FGrelha->Actualizar();
    ActualizarIdentificacao();
    FOuvinte->Recomecar();
    FocarGrelha();
}

void TFormMain::FocarGrelha() {
    if (isVisible() && isEnabled())
        FGrelha->setFocus();
}

void TFormMain::ActualizarLabelTamanho() {
    FLabelTamanho->setText(QStringLiteral("Seleccionado: %1x%1 / %2")
                               .arg(FJogadas->TamanhoConfigurado())
                               .arg(NomeNivel(FJogadas->NivelConfigurado())));
}

void TFormMain::ActualizarIdentificacao() {
    const QString titulo = QStringLiteral("OMBRIX | by Quelmar");
    const QString ficheiro = NomeQt(FJogo.Ficheiro());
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

void TFormMain::Relatar(const QStringList& ALinhas) {
    MostrarNaInformacao(ALinhas);
    FAnunciador->Anunciar(ALinhas.join(QLatin1Char(' ')));
}

void TFormMain::MostrarNaInformacao(const QStringList& ALinhas) {
    // Shown from its start: a box of a few lines would otherwise show a long sentence's end,
    // without the cell it names.
    FMemo->setPlainText(ALinhas.join(QLatin1Char('\n')));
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

void TFormMain::MostrarJogada(const TLinhas& ALinhas) {
    if (!ALinhas.empty())
        Relatar(Linhas(ALinhas));
    FOuvinte->DepoisDeJogar();
}

void TFormMain::closeEvent(QCloseEvent* AEvento) {
    // A puzzle being written by hand is asked about first: it is the newer work.
    TFormEditor* editor = FImagens->Editor();
    if ((editor && editor->isVisible() && !editor->PodeFechar()) || !FFicheiros->PodeSair()) {
        AEvento->ignore();
        return;
    }
    // Work under way is abandoned: a batch leaves the file it would have replaced as it was.
    FTrabalho->Cancelar();
    FTrabalho->Esperar();
    FOuvinte->GuardarEmCurso();
    FJogo.LargarEmCurso();
    FDefinicoes->DefinirBytes(dfGeometriaJanela, saveGeometry());
    AEvento->accept();
}

void TFormMain::changeEvent(QEvent* AEvento) {
    QMainWindow::changeEvent(AEvento);
    if (AEvento->type() == QEvent::WindowStateChange)
        FOuvinte->ActualizarRelogio();
}

void TFormMain::dragEnterEvent(QDragEnterEvent* AEvento) {
    FImagens->Arrastar(*AEvento);
}

void TFormMain::dropEvent(QDropEvent* AEvento) {
    FImagens->Largar(*AEvento);
}

} // namespace ombrix
