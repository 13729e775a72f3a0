/*
 * Holds the window's commands as one table and answers questions about its rows: which row has a
 * given name, which keys trigger it, and what its tooltip says. A row is constant data, and the
 * functions derive the rest from it on demand, so changing a key or a text here changes it
 * wherever these functions are used. The tooltip is built on the shortcut list, which prefers the
 * platform's own key to the one written in the row. The array's size must match the number of
 * rows, because a larger one would leave rows without a name for the search to compare.
 */
#include "ui/ComandosJanela.h"

#include "logic/jogo/Definicoes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ombrix {

// The buttons' rows first, in the side panel's order; the help lists the keys in this order.
const std::array<TComandoJanela, 35> ComandosJanela = {{
    {"BitBtnGerar", "Gerar Puzzle", 0, mjJogo, 10, false, cmGerar, blDuranteTrabalho,
     QKeySequence::New, "Ctrl+N", "Gerar um puzzle novo",
     "cria um puzzle novo, com o tamanho e o nível seleccionados.", nullptr},
    {"BitBtnVerSolucao", "Ver Solução", 0, mjJogo, 40, true, cmVerSolucao, blLivre,
     QKeySequence::UnknownKey, "Ctrl+R", "Mostrar ou esconder a solução",
     "mostra ou esconde a solução, sem apagar as suas jogadas.", nullptr},
    {"BitBtnVerificar", "Verificar", 0, mjJogo, 50, false, cmVerificar, blLivre,
     QKeySequence::UnknownKey, "Ctrl+E", "Verificar as pretas colocadas",
     "assinala a vermelho as pretas mal colocadas; com o puzzle resolvido, dá os parabéns.",
     nullptr},
    {"BitBtnDica", "Dica", 0, mjJogo, 60, false, cmDica, blDuranteNovoTabuleiro,
     QKeySequence::UnknownKey, "Ctrl+D", "Pedir uma dica",
     "pinta uma preta que falta e explica porquê; a célula fica contornada a verde, tal como a "
     "célula que a justifica.",
     nullptr},
    {"BitBtnLimpar", "Limpar", 0, mjJogo, 70, false, cmLimpar, blDuranteNovoTabuleiro,
     QKeySequence::UnknownKey, "Ctrl+L", "Apagar todas as jogadas",
     "volta a pôr todas as células brancas.", nullptr},
    {"BitBtnGuardar", "Guardar", 1, mjFicheiro, 20, false, cmGuardar, blLivre, QKeySequence::Save,
     "Ctrl+S", "Guardar o jogo", "grava o puzzle e as suas jogadas num ficheiro .obx.", nullptr},
    {"BitBtnAbrir", "Abrir", 1, mjFicheiro, 10, false, cmAbrir, blDuranteTrabalho,
     QKeySequence::Open, "Ctrl+O", "Abrir um jogo gravado",
     "retoma um puzzle gravado anteriormente num ficheiro .obx.", nullptr},
    {"BitBtnExportarPuzzle", "Exportar Puzzle", 1, mjFicheiro, 50, true, cmExportarPuzzle, blLivre,
     QKeySequence::UnknownKey, "Ctrl+Alt+P", "Exportar o puzzle para PDF",
     "cria um PDF com o puzzle, para jogar em papel, e a solução na página seguinte.", nullptr},
    {"BitBtnExportarLote", "Exportar Lote", 1, mjFicheiro, 60, false, cmExportarLote,
     blDuranteTrabalho, QKeySequence::UnknownKey, "Ctrl+Shift+P",
     "Exportar um lote de puzzles para PDF",
     "cria um PDF com vários puzzles e, no fim, as soluções.", nullptr},
    {"BitBtnConfigurar", "Configurar", 1, mjJogo, 90, true, cmConfigurar, blDuranteTrabalho,
     QKeySequence::UnknownKey, "Ctrl+K", "Configurar o tabuleiro e o lote",
     "escolhe o tamanho e o nível de dificuldade do tabuleiro, e as opções do lote a exportar.",
     nullptr},
    {"BitBtnAjuda", "Ajuda", 2, mjAjuda, 10, false, cmAjuda, blLivre, QKeySequence::HelpContents,
     "F1", "Abrir a ajuda", nullptr, nullptr},
    {"BitBtnSobre", "Sobre", 2, mjAjuda, 20, false, cmSobre, blLivre, QKeySequence::UnknownKey,
     "Shift+F1", "Sobre o Ombrix", nullptr, nullptr},
    {"BitBtnSair", "Sair", 2, mjFicheiro, 90, true, cmSair, blLivre, QKeySequence::Quit, "Ctrl+Q",
     "Sair do Ombrix", "fecha a aplicação; se houver jogadas por gravar, pergunta antes.", nullptr},
    {"AccaoDesfazer", "Desfazer", -1, mjJogo, 20, false, cmDesfazer, blDuranteNovoTabuleiro,
     QKeySequence::Undo, "Ctrl+Z", "Desfazer a última jogada", nullptr,
     "desfaz a última jogada (também a pintada por uma dica, ou a limpeza do tabuleiro "
     "inteiro)."},
    {"AccaoRefazer", "Refazer", -1, mjJogo, 30, false, cmRefazer, blDuranteNovoTabuleiro,
     QKeySequence::UnknownKey, "Ctrl+Y; Ctrl+Shift+Z", "Refazer a jogada desfeita", nullptr,
     "refaz a jogada desfeita."},
    {"AccaoColar", "Colar grelha", -1, mjFicheiro, 40, true, cmColar, blDuranteTrabalho,
     QKeySequence::UnknownKey, "Ctrl+V", "Colar uma grelha de números", nullptr,
     "cola uma grelha de números (N linhas de N números, de um livro ou de uma página) e "
     "joga-a, se tiver uma só solução."},
    {"AccaoExplicacao", "Explicar a solução", -1, mjJogo, 80, true, cmExplicar, blDuranteTrabalho,
     QKeySequence::UnknownKey, "Ctrl+Shift+E", "Explicar a solução passo a passo", nullptr,
     "explica a solução do puzzle passo a passo, numa janela à parte, sem mexer nas suas "
     "jogadas."},
    {"AccaoGuardarComo", "Guardar como…", -1, mjFicheiro, 30, false, cmGuardarComo, blLivre,
     QKeySequence::SaveAs, "Ctrl+Shift+S", "Guardar o jogo noutro ficheiro", nullptr,
     "grava o jogo num ficheiro escolhido, mesmo que já tenha um."},
    {"AccaoMarcar", "Marcar como branca", -1, mjJogo, 18, true, cmMarcar, blDuranteNovoTabuleiro,
     QKeySequence::UnknownKey, ".", "Marcar a célula actual como branca", nullptr,
     "marca a célula actual como branca (um ponto), ou tira a marca; o botão direito do rato "
     "faz o mesmo."},
    {"AccaoImprimir", "Imprimir…", -1, mjFicheiro, 55, false, cmImprimir, blLivre,
     QKeySequence::Print, "Ctrl+P", "Imprimir o puzzle", nullptr,
     "imprime o puzzle e a solução, como o PDF de \"Exportar Puzzle\"."},
    {"AccaoPuzzleNumero", "Puzzle n.º…", -1, mjJogo, 12, false, cmPuzzleNumero, blDuranteTrabalho,
     QKeySequence::UnknownKey, "Ctrl+Shift+N", "Abrir o puzzle de um número", nullptr,
     "gera o puzzle de um número, no tamanho e no nível seleccionados: o mesmo número "
     "dá o mesmo puzzle a todos."},
    {"AccaoPuzzleDoDia", "Puzzle do dia", -1, mjJogo, 14, false, cmPuzzleDoDia, blDuranteTrabalho,
     QKeySequence::UnknownKey, "Ctrl+Shift+D", "Abrir o puzzle de hoje", nullptr,
     "gera o puzzle cujo número é a data de hoje."},
    {"AccaoEstatisticas", "Estatísticas", -1, mjJogo, 95, true, cmEstatisticas, blLivre,
     QKeySequence::UnknownKey, "Ctrl+T", "Ver os puzzles resolvidos e os melhores tempos", nullptr,
     "mostra os puzzles resolvidos e os melhores tempos, por tamanho e nível."},
    {"AccaoCoordenadas", "Mostrar coordenadas", -1, mjOpcoes, 10, false, cmOpcao, blLivre,
     QKeySequence::UnknownKey, "", "Números das linhas e das colunas à volta do tabuleiro",
     "mostra os números das linhas e das colunas à volta do tabuleiro, para encontrar depressa a "
     "célula de que uma dica ou a explicação falam.",
     nullptr, dfCoordenadas},
    {"AccaoErrosAoJogar", "Mostrar erros ao jogar", -1, mjOpcoes, 20, false, cmOpcao, blLivre,
     QKeySequence::UnknownKey, "", "Assinalar logo o que está certamente errado",
     "assinala logo, às riscas vermelhas, o que está certamente errado: duas pretas vizinhas, "
     "brancas separadas das outras, e números iguais na mesma linha ou coluna entre as células "
     "que marcou como brancas (com um ponto). As células por decidir não contam: num puzzle por "
     "resolver há sempre números repetidos.",
     nullptr, dfErrosAoJogar},
    {"AccaoRelogio", "Mostrar relógio", -1, mjOpcoes, 30, false, cmOpcao, blLivre,
     QKeySequence::UnknownKey, "", "O tempo de jogo na barra de estado",
     "mostra o tempo de jogo na barra de estado.", nullptr, dfRelogio},
    {"AccaoContinuar", "Continuar o último jogo ao abrir", -1, mjOpcoes, 40, false, cmOpcao,
     blLivre, QKeySequence::UnknownKey, "", "Ao abrir o programa, retomar o jogo que ficou a meio",
     "ao abrir o Ombrix, retoma o jogo que ficou a meio, com as jogadas, o tempo e as dicas; "
     "desligada, começa sempre um puzzle novo.",
     nullptr, dfContinuar},
    {"AccaoDicasGraduais", "Dicas graduais", -1, mjOpcoes, 42, true, cmOpcao, blLivre,
     QKeySequence::UnknownKey, "",
     "Cada dica primeiro diz onde olhar, depois a regra, e só à terceira pinta",
     "cada dica vem em três passos: o primeiro diz onde olhar (uma linha, uma coluna, ou onde se "
     "cruzam); o segundo diz a regra em acção e contorna as células em que se apoia, sem dizer "
     "qual é a célula; o terceiro pinta-a e explica porquê.",
     nullptr, dfDicasGraduais},
    {"AccaoErrosPrimeiro", "Erros primeiro nas dicas", -1, mjOpcoes, 44, false, cmOpcao, blLivre,
     QKeySequence::UnknownKey, "", "Uma dica aponta primeiro uma preta mal colocada, se houver",
     "se houver uma preta mal colocada, a dica aponta-a primeiro, com a regra que quebra, em vez "
     "de pintar outra.",
     nullptr, dfErrosPrimeiro},
    {"AccaoMarcarPonto", "Marcar ponto", -1, mjJogo, 72, true, cmMarcarPonto,
     blDuranteNovoTabuleiro, QKeySequence::UnknownKey, "Ctrl+M",
     "Lembrar o tabuleiro antes de arriscar uma hipótese", nullptr,
     "lembra o tabuleiro como está; as células mudadas depois ficam contornadas a laranja."},
    {"AccaoVoltarAoPonto", "Voltar ao ponto", -1, mjJogo, 74, false, cmVoltarAoPonto,
     blDuranteNovoTabuleiro, QKeySequence::UnknownKey, "Ctrl+Shift+M",
     "Repor o tabuleiro do ponto marcado", nullptr,
     "repõe o tabuleiro do ponto marcado, num passo que Ctrl+Z desfaz."},
    {"AccaoAumentar", "Aumentar", -1, mjOpcoes, 50, true, cmAumentar, blLivre, QKeySequence::ZoomIn,
     "Ctrl++", "Células maiores", nullptr, "aumenta as células do tabuleiro."},
    {"AccaoDiminuir", "Diminuir", -1, mjOpcoes, 60, false, cmDiminuir, blLivre,
     QKeySequence::ZoomOut, "Ctrl+-", "Células menores", nullptr,
     "diminui as células do tabuleiro."},
    {"AccaoTamanhoNormal", "Tamanho normal", -1, mjOpcoes, 70, false, cmTamanhoNormal, blLivre,
     QKeySequence::UnknownKey, "Ctrl+0", "Células do tamanho que cabe na janela", nullptr,
     "volta ao tamanho das células que cabe na janela."},
    {"AccaoNovoAMao", "Novo puzzle à mão", -1, mjJogo, 15, false, cmNovoAMao, blLivre,
     QKeySequence::UnknownKey, "Ctrl+Alt+N", "Escrever um puzzle à mão", nullptr,
     "abre o editor, onde se escrevem os números de um puzzle; enquanto escreve, diz quantas "
     "soluções tem e, com uma só, o nível, e deixa jogá-lo, guardá-lo ou exportá-lo. Uma imagem "
     "de um puzzle (aberta, colada ou largada na janela) abre no editor com os números lidos."},
}};

// Walks the table from the top and returns the first row whose name matches, so names have to be
// unique: a second row with the same name would be out of reach. The reference points into the
// table itself, which lasts as long as the program, so callers may keep it. ANome must not be
// null.
const TComandoJanela& ComandoJanela(const char* ANome) {
    // The characters are compared, not the pointers, since two equal literals need not share an
    // address. Case counts: "BitBtnDica" finds its row and "bitbtndica" does not.
    const auto comando =
        std::find_if(ComandosJanela.begin(), ComandosJanela.end(),
                     [&](const TComandoJanela& c) { return std::strcmp(c.Nome, ANome) == 0; });
    // An unknown name is treated as a mistake in the calling code, not as an ordinary answer. The
    // exception carries the name as its message, which shows which one has no row. Renaming a row
    // therefore means renaming it in the callers too, as the compiler cannot tell that they
    // differ.
    if (comando == ComandosJanela.end())
        throw std::out_of_range(ANome);
    return *comando;
}

// Gives the keys of a command, the preferred one first, or an empty list when it has none. The two
// sources are not merged: a binding found for the standard key hides the row's own text entirely.
// That is why redo, which wants both "Ctrl+Y" and "Ctrl+Shift+Z", is entered with UnknownKey, so
// that its own list is the one read.
QList<QKeySequence> AtalhosDe(const TComandoJanela& AComando) {
    // The platform's bindings for the standard key; some platforms have none for some keys
    // (Quit), and then the usual ones serve.
    if (AComando.AtalhoPadrao != QKeySequence::UnknownKey) {
        // A platform may bind several sequences to one standard key, and the first, its primary
        // one, is kept. For "BitBtnSair", an empty answer for Quit falls through to the row's
        // "Ctrl+Q".
        const QList<QKeySequence> padrao = QKeySequence::keyBindings(AComando.AtalhoPadrao);
        if (!padrao.isEmpty())
            return {padrao.front()};
    }
    // The row's text may name several sequences, parted by a semicolon and a space: "Ctrl+Y;
    // Ctrl+Shift+Z" gives two entries in that order. Portable text is read the same way in every
    // language and on each platform, so the table needs no translated key names. The text is taken
    // as Latin-1, so keys written here should keep to plain characters.
    QList<QKeySequence> atalhos = QKeySequence::listFromString(
        QString::fromLatin1(AComando.AtalhosProprios), QKeySequence::PortableText);
    // An entry that holds no key is dropped, so that an empty list is the one sign of a command
    // without a shortcut. DicaDe relies on this when it tests the list before taking its front.
    atalhos.removeIf([](const QKeySequence& AAtalho) { return AAtalho.isEmpty(); });
    return atalhos;
}

// Joins the row's tooltip and its first shortcut. The redo row gives "Refazer a jogada desfeita
// (Ctrl+Y)", leaving its second key unmentioned, while a command without keys gives the bare text,
// with no empty brackets. Because the key comes from AtalhosDe, the tooltip names the binding in
// force on this platform, which may differ from the one written in the table.
QString DicaDe(const TComandoJanela& AComando) {
    // The tooltips hold accented letters, so they are decoded as UTF-8, unlike the key names,
    // which are read as Latin-1.
    const QString texto = QString::fromUtf8(AComando.Dica);
    const QList<QKeySequence> atalhos = AtalhosDe(AComando);
    if (atalhos.isEmpty())
        return texto;
    // Both values go into one arg call, which fills the two places in a single pass. With chained
    // calls, a "%1" or "%2" inside the tooltip itself could be taken for a place to fill.
    return QStringLiteral("%1 (%2)").arg(texto,
                                         atalhos.front().toString(QKeySequence::PortableText));
}

// Gives a menu's caption. The ampersand marks the letter that opens the menu from the keyboard, as
// in Alt+J for "&Jogo" where the platform supports it. The four letters J, F, O and A differ, and
// a new menu needs one that is still free, or the key becomes ambiguous.
QString TituloMenu(TMenuJanela AMenu) {
    // There is no default case on purpose of the check it allows: a compiler that warns about
    // unhandled enumerators can then point here when a menu is added.
    switch (AMenu) {
    case mjJogo:
        return QStringLiteral("&Jogo");
    case mjFicheiro:
        return QStringLiteral("&Ficheiro");
    case mjOpcoes:
        return QStringLiteral("&Opções");
    case mjAjuda:
        return QStringLiteral("&Ajuda");
    }
    // Reached by a value that matches no case, such as a number cast to the enumeration; the
    // caption is then empty.
    return {};
}

} // namespace ombrix
