#include "ui/ComandosJanela.h"

#include "ui/JanelaPrincipal.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// The buttons' rows first, in the side panel's order; the help lists the keys in this order.
const std::array<TComandoJanela, 19> ComandosJanela = {{
    {"BitBtnGerar", "Gerar Puzzle", 0, mjJogo, 10, false, &TFormMain::BitBtnGerarClick,
     blDuranteTrabalho, QKeySequence::New, "Ctrl+N", "Gerar um puzzle novo",
     "cria um puzzle novo, com o tamanho e o nível seleccionados.", nullptr},
    {"BitBtnVerSolucao", "Ver Solução", 0, mjJogo, 40, true, &TFormMain::BitBtnVerSolucaoClick,
     blLivre, QKeySequence::UnknownKey, "Ctrl+R", "Mostrar ou esconder a solução",
     "mostra ou esconde a solução, sem apagar as suas jogadas.", nullptr},
    {"BitBtnVerificar", "Verificar", 0, mjJogo, 50, false, &TFormMain::BitBtnVerificarClick,
     blLivre, QKeySequence::UnknownKey, "Ctrl+E", "Verificar as pretas colocadas",
     "assinala a vermelho as pretas mal colocadas; com o puzzle resolvido, dá os parabéns.",
     nullptr},
    {"BitBtnDica", "Dica", 0, mjJogo, 60, false, &TFormMain::BitBtnDicaClick,
     blDuranteNovoTabuleiro, QKeySequence::UnknownKey, "Ctrl+D", "Pedir uma dica",
     "pinta uma preta que falta e explica porquê; a célula fica contornada a verde, tal como a "
     "célula que a justifica.",
     nullptr},
    {"BitBtnLimpar", "Limpar", 0, mjJogo, 70, false, &TFormMain::BitBtnLimparClick,
     blDuranteNovoTabuleiro, QKeySequence::UnknownKey, "Ctrl+L", "Apagar todas as jogadas",
     "volta a pôr todas as células brancas.", nullptr},
    {"BitBtnGuardar", "Guardar", 1, mjFicheiro, 20, false, &TFormMain::BitBtnGuardarClick, blLivre,
     QKeySequence::Save, "Ctrl+S", "Guardar o jogo",
     "grava o puzzle e as suas jogadas num ficheiro .obx.", nullptr},
    {"BitBtnAbrir", "Abrir", 1, mjFicheiro, 10, false, &TFormMain::BitBtnAbrirClick,
     blDuranteTrabalho, QKeySequence::Open, "Ctrl+O", "Abrir um jogo gravado",
     "retoma um puzzle gravado anteriormente num ficheiro .obx.", nullptr},
    {"BitBtnExportarPuzzle", "Exportar Puzzle", 1, mjFicheiro, 50, true,
     &TFormMain::BitBtnExportarPuzzleClick, blLivre, QKeySequence::UnknownKey, "Ctrl+P",
     "Exportar o puzzle para PDF",
     "cria um PDF com o puzzle, para jogar em papel, e a solução na página seguinte.", nullptr},
    {"BitBtnExportarLote", "Exportar Lote", 1, mjFicheiro, 60, false,
     &TFormMain::BitBtnExportarLoteClick, blDuranteTrabalho, QKeySequence::UnknownKey,
     "Ctrl+Shift+P", "Exportar um lote de puzzles para PDF",
     "cria um PDF com vários puzzles e, no fim, as soluções.", nullptr},
    {"BitBtnConfigurar", "Configurar", 1, mjJogo, 90, true, &TFormMain::BitBtnConfigurarClick,
     blDuranteTrabalho, QKeySequence::UnknownKey, "Ctrl+K", "Configurar o tabuleiro e o lote",
     "escolhe o tamanho e o nível de dificuldade do tabuleiro, e as opções do lote a exportar.",
     nullptr},
    {"BitBtnAjuda", "Ajuda", 2, mjAjuda, 10, false, &TFormMain::BitBtnAjudaClick, blLivre,
     QKeySequence::HelpContents, "F1", "Abrir a ajuda", nullptr, nullptr},
    {"BitBtnSobre", "Sobre", 2, mjAjuda, 20, false, &TFormMain::BitBtnSobreClick, blLivre,
     QKeySequence::UnknownKey, "Shift+F1", "Sobre o Ombrix", nullptr, nullptr},
    {"BitBtnSair", "Sair", 2, mjFicheiro, 90, true, &TFormMain::BitBtnSairClick, blLivre,
     QKeySequence::Quit, "Ctrl+Q", "Sair do Ombrix",
     "fecha a aplicação; se houver jogadas por gravar, pergunta antes.", nullptr},
    {"AccaoDesfazer", "Desfazer", -1, mjJogo, 20, true, &TFormMain::Desfazer,
     blDuranteNovoTabuleiro, QKeySequence::Undo, "Ctrl+Z", "Desfazer a última jogada", nullptr,
     "desfaz a última jogada (também a pintada por uma dica, ou a limpeza do tabuleiro "
     "inteiro)."},
    {"AccaoRefazer", "Refazer", -1, mjJogo, 30, false, &TFormMain::Refazer, blDuranteNovoTabuleiro,
     QKeySequence::UnknownKey, "Ctrl+Y; Ctrl+Shift+Z", "Refazer a jogada desfeita", nullptr,
     "refaz a jogada desfeita."},
    {"AccaoColar", "Colar grelha", -1, mjFicheiro, 40, true, &TFormMain::ColarGrelha,
     blDuranteTrabalho, QKeySequence::UnknownKey, "Ctrl+V", "Colar uma grelha de números", nullptr,
     "cola uma grelha de números (N linhas de N números, de um livro ou de uma página) e "
     "joga-a, se tiver uma só solução."},
    {"AccaoExplicacao", "Explicar a solução", -1, mjJogo, 80, true, &TFormMain::MostrarExplicacao,
     blDuranteTrabalho, QKeySequence::UnknownKey, "Ctrl+Shift+E",
     "Explicar a solução passo a passo", nullptr,
     "explica a solução do puzzle passo a passo, numa janela à parte, sem mexer nas suas "
     "jogadas."},
    {"AccaoGuardarComo", "Guardar como…", -1, mjFicheiro, 30, false, &TFormMain::GuardarComo,
     blLivre, QKeySequence::SaveAs, "Ctrl+Shift+S", "Guardar o jogo noutro ficheiro", nullptr,
     "grava o jogo num ficheiro escolhido, mesmo que já tenha um."},
    {"AccaoNovoAMao", "Novo puzzle à mão", -1, mjJogo, 15, false, &TFormMain::NovoPuzzleAMao,
     blLivre, QKeySequence::UnknownKey, "Ctrl+Shift+N", "Escrever um puzzle à mão", nullptr,
     "abre o editor, onde se escrevem os números de um puzzle; enquanto escreve, diz quantas "
     "soluções tem e, com uma só, o nível, e deixa jogá-lo, guardá-lo ou exportá-lo. Uma imagem "
     "de um puzzle (aberta, colada ou largada na janela) abre no editor com os números lidos."},
}};

const TComandoJanela& ComandoJanela(const char* ANome) {
    const auto comando =
        std::find_if(ComandosJanela.begin(), ComandosJanela.end(),
                     [&](const TComandoJanela& c) { return std::strcmp(c.Nome, ANome) == 0; });
    if (comando == ComandosJanela.end())
        throw std::out_of_range(ANome);
    return *comando;
}

QList<QKeySequence> AtalhosDe(const TComandoJanela& AComando) {
    // The platform's bindings for the standard key; some platforms have none for some keys
    // (Quit), and then the usual ones serve.
    if (AComando.AtalhoPadrao != QKeySequence::UnknownKey) {
        const QList<QKeySequence> padrao = QKeySequence::keyBindings(AComando.AtalhoPadrao);
        if (!padrao.isEmpty())
            return {padrao.front()};
    }
    return QKeySequence::listFromString(QString::fromLatin1(AComando.AtalhosProprios),
                                        QKeySequence::PortableText);
}

QString DicaDe(const TComandoJanela& AComando) {
    const QString texto = QString::fromUtf8(AComando.Dica);
    const QList<QKeySequence> atalhos = AtalhosDe(AComando);
    if (atalhos.isEmpty())
        return texto;
    return QStringLiteral("%1 (%2)").arg(texto,
                                         atalhos.front().toString(QKeySequence::PortableText));
}

QString TituloMenu(TMenuJanela AMenu) {
    switch (AMenu) {
    case mjJogo:
        return QStringLiteral("&Jogo");
    case mjFicheiro:
        return QStringLiteral("&Ficheiro");
    case mjAjuda:
        return QStringLiteral("A&juda");
    }
    return {};
}
