/*
 * Holds the table of the main window's buttons and works out keys and tooltips from it. AtalhoDe
 * chooses between the platform's standard key and the one written in the entry, and DicaDe uses
 * that choice, so a tooltip names the key in force. The remaining functions give shortcuts that
 * have no entry in the table.
 */
#include "ui/BotoesJanela.h"

#include "ui/JanelaPrincipal.h"

// The size must follow the entries: one too many does not compile, but one too few leaves a blank
// entry with null pointers. The written keys all differ, from each other and from those at the end
// of the file, and a new one must too. The last text is null in the two entries whose flag is
// true, so its users have to allow for that.
const std::array<TBotaoJanela, 13> BotoesJanela = {{
    {"BitBtnGerar", "Gerar Puzzle", 32, &TFormMain::BitBtnGerarClick, false, QKeySequence::New,
     "Ctrl+N", "Gerar um puzzle novo",
     "cria um puzzle novo, com o tamanho e o nível seleccionados."},
    {"BitBtnVerSolucao", "Ver Solução", 65, &TFormMain::BitBtnVerSolucaoClick, false,
     QKeySequence::UnknownKey, "Ctrl+R", "Mostrar ou esconder a solução",
     "mostra ou esconde a solução, sem apagar as suas jogadas."},
    {"BitBtnVerificar", "Verificar", 98, &TFormMain::BitBtnVerificarClick, false,
     QKeySequence::UnknownKey, "Ctrl+E", "Verificar as pretas colocadas",
     "assinala a vermelho as pretas mal colocadas; com o puzzle resolvido, dá os parabéns."},
    {"BitBtnDica", "Dica", 131, &TFormMain::BitBtnDicaClick, false, QKeySequence::UnknownKey,
     "Ctrl+D", "Pedir uma dica",
     "pinta uma preta que falta e explica porquê; a célula fica contornada a verde, tal como a "
     "célula que a justifica."},
    {"BitBtnLimpar", "Limpar", 165, &TFormMain::BitBtnLimparClick, false, QKeySequence::UnknownKey,
     "Ctrl+L", "Apagar todas as jogadas", "volta a pôr todas as células brancas."},
    {"BitBtnGuardar", "Guardar", 218, &TFormMain::BitBtnGuardarClick, false, QKeySequence::Save,
     "Ctrl+S", "Guardar o jogo", "grava o puzzle e as suas jogadas num ficheiro .obx."},
    {"BitBtnAbrir", "Abrir", 252, &TFormMain::BitBtnAbrirClick, false, QKeySequence::Open, "Ctrl+O",
     "Abrir um jogo gravado", "retoma um puzzle gravado anteriormente num ficheiro .obx."},
    {"BitBtnExportarPuzzle", "Exportar Puzzle", 286, &TFormMain::BitBtnExportarPuzzleClick, false,
     QKeySequence::UnknownKey, "Ctrl+P", "Exportar o puzzle para PDF",
     "cria um PDF com o puzzle, para jogar em papel, e a solução na página seguinte."},
    {"BitBtnExportarLote", "Exportar Lote", 320, &TFormMain::BitBtnExportarLoteClick, false,
     QKeySequence::UnknownKey, "Ctrl+Shift+P", "Exportar um lote de puzzles para PDF",
     "cria um PDF com vários puzzles e, no fim, as soluções."},
    {"BitBtnConfigurar", "Configurar", 354, &TFormMain::BitBtnConfigurarClick, false,
     QKeySequence::UnknownKey, "Ctrl+K", "Configurar o tabuleiro e o lote",
     "escolhe o tamanho e o nível de dificuldade do tabuleiro, e as opções do lote a exportar."},
    {"BitBtnAjuda", "Ajuda", 410, &TFormMain::BitBtnAjudaClick, true, QKeySequence::HelpContents,
     "F1", "Abrir a ajuda", nullptr},
    {"BitBtnSobre", "Sobre", 442, &TFormMain::BitBtnSobreClick, true, QKeySequence::UnknownKey,
     "Shift+F1", "Sobre o Ombrix", nullptr},
    {"BitBtnSair", "Sair", 474, &TFormMain::BitBtnSairClick, false, QKeySequence::Quit, "Ctrl+Q",
     "Sair do Ombrix", "fecha a aplicação; se houver jogadas por gravar, pergunta antes."},
}};

// BitBtnDica has no standard key and gets Ctrl+D directly. BitBtnSair asks for the platform's Quit
// and falls back to Ctrl+Q.
QKeySequence AtalhoDe(const TBotaoJanela& ABotao) {
    // The platform's first binding for the standard key; some platforms have none for some
    // keys (Quit), and then the usual one serves.
    if (ABotao.AtalhoPadrao != QKeySequence::UnknownKey) {
        const QKeySequence padrao(ABotao.AtalhoPadrao);
        if (!padrao.isEmpty())
            return padrao;
    }
    // Portable text is read the same way whatever the language of the system.
    return QKeySequence(QString::fromLatin1(ABotao.AtalhoProprio), QKeySequence::PortableText);
}

QString DicaDe(const TBotaoJanela& ABotao) {
    // The table's texts have accents, so they are read as UTF-8; the keys are plain ASCII and can
    // be read as Latin-1.
    const QString texto = QString::fromUtf8(ABotao.Dica);
    const QKeySequence atalho = AtalhoDe(ABotao);
    // Without a key the text stands alone, with no empty brackets after it.
    if (atalho.isEmpty())
        return texto;
    // Gives "Pedir uma dica (Ctrl+D)". Both values go in with one call, so a percent sign in the
    // text could not be mistaken for the second place.
    return QStringLiteral("%1 (%2)").arg(texto, atalho.toString(QKeySequence::PortableText));
}

// The platform's own binding, with no fallback: where it has none, the sequence is empty.
QKeySequence AtalhoDesfazer() {
    return QKeySequence(QKeySequence::Undo);
}

// Written out, so it is this one key on every platform, unlike the standard Paste.
QKeySequence AtalhoColar() {
    return QKeySequence(QStringLiteral("Ctrl+V"), QKeySequence::PortableText);
}

// One Shift away from BitBtnVerificar's Ctrl+E, so the two do not clash.
QKeySequence AtalhoExplicacao() {
    return QKeySequence(QStringLiteral("Ctrl+Shift+E"), QKeySequence::PortableText);
}

// Both usual keys for redo are returned, whatever the platform prefers; a caller has to bind the
// whole list for both to work.
QList<QKeySequence> AtalhosRefazer() {
    return {QKeySequence(QStringLiteral("Ctrl+Y"), QKeySequence::PortableText),
            QKeySequence(QStringLiteral("Ctrl+Shift+Z"), QKeySequence::PortableText)};
}
