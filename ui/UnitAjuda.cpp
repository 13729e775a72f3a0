/*
 * Builds the help dialog and writes its whole text in code: the rules, how to play, the clues,
 * then one entry for each button. All of it goes through TEscritor, whose cursor moves on with
 * each insertion, so the order of the calls is the order on the page. The dialog has fixed
 * positions and no layout.
 */
#include "UnitAjuda.h"

#include "Estilo.h"
#include "UnitOmbrixRegras.h"
#include "UnitOmbrixTexto.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextEdit>

namespace {

struct TEntradaBotao {
    const char* Nome;
    const char* Descricao;
};

// The name is written in bold and the description after " : ", so descriptions begin in lower
// case. Both are read as UTF-8, which the accents need. The help lists the buttons in the order of
// this table.
constexpr TEntradaBotao EntradasBotoes[] = {
    {"Gerar Puzzle", "cria um puzzle novo, com o tamanho e o nível seleccionados."},
    {"Ver Solução", "mostra ou esconde a solução, sem apagar as suas jogadas."},
    {"Verificar",
     "assinala a vermelho as pretas mal colocadas; com o puzzle resolvido, dá os parabéns."},
    {"Dica", "pinta uma preta que falta e explica porquê; a célula fica contornada a verde, tal "
             "como a célula que a justifica."},
    {"Limpar", "volta a pôr todas as células brancas."},
    {"Guardar", "grava o puzzle e as suas jogadas num ficheiro .obx."},
    {"Abrir", "retoma um puzzle gravado anteriormente num ficheiro .obx."},
    {"Exportar Puzzle",
     "cria um PDF com o puzzle, para jogar em papel, e a solução na página seguinte."},
    {"Exportar Lote", "cria um PDF com vários puzzles e, no fim, as soluções."},
    {"Configurar", "escolhe o tamanho e o nível de dificuldade do tabuleiro, e as opções do lote "
                   "a exportar."},
    {"Sair", "fecha a aplicação; se houver jogadas por gravar, pergunta antes."},
};

// Inserts pieces one after another, each bold or regular.
class TEscritor {
public:
    explicit TEscritor(QTextEdit& ATexto) : FCursor(ATexto.document()) {}

    void Pedaco(const QString& ATexto, bool ANegrito) {
        // Each piece gets a new format with its weight set either way, so bold does not run on
        // into the next piece.
        QTextCharFormat formato;
        formato.setFontWeight(ANegrito ? QFont::Bold : QFont::Normal);
        FCursor.insertText(ATexto, formato);
    }
    // The piece, then a line break in regular weight.
    void Linha(const QString& ATexto, bool ANegrito = false) {
        Pedaco(ATexto, ANegrito);
        Pedaco(QStringLiteral("\n"), false);
    }
    // The length is deduced from the array, so the rules and the clues, tables of their own, share
    // this code.
    template <std::size_t N> void Tabela(const std::array<TLinhaRegra, N>& ALinhas) {
        const QLocale local = QLocale::system();
        for (const TLinhaRegra& linha : ALinhas) {
            const QString texto = Utf8(linha.Texto);
            // Titles are put in capitals here, by the system locale's rules, and in bold; a line
            // of any other type is written as it stands.
            if (linha.Tipo == tlTitulo)
                Linha(local.toUpper(texto), true);
            else
                Linha(texto);
        }
    }

private:
    QTextCursor FCursor;
};

} // namespace

TFormAjuda::TFormAjuda(QWidget* APai) : QDialog(APai) {
    PrepararDialogoFixo(*this, QStringLiteral("FormAjuda"), QStringLiteral("OMBRIX | Ajuda"), 753,
                        459);
    FTexto = new QTextEdit(this);
    FTexto->setObjectName(QStringLiteral("RichEditRegras"));
    // The text ends at 8 + 737 = 745, which leaves 8 of the dialog's 753 on the right as on the
    // left. The button below ends there too, at 670 + 75: a change to one width means changing the
    // others.
    FTexto->setGeometry(8, 8, 737, 393);
    FTexto->setFont(FonteJanela());
    FTexto->setReadOnly(true);
    FTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FTexto->setLineWrapMode(QTextEdit::WidgetWidth);
    BotaoOk(*this, QRect(670, 417, 75, 25), TGlifoOk::Visto);
    // Comes after FTexto is created, because it writes straight into it. Read-only stops the
    // user's typing, not insertions through a cursor.
    ConstruirTextoAjuda();
}

void TFormAjuda::ConstruirTextoAjuda() {
    // Emptied first, so that building the text again replaces it instead of adding a second copy.
    FTexto->clear();
    TEscritor escritor(*FTexto);
    escritor.Tabela(LinhasRegras);
    escritor.Linha(QStringLiteral("COMO JOGAR"), true);
    // An empty piece and its line break: the blank line under a heading.
    escritor.Linha(QString());
    escritor.Linha(QStringLiteral(
        "Clique numa célula para a pintar de preto; clique outra vez para a voltar a pôr branca."));
    escritor.Linha(QStringLiteral("Com o teclado: as setas mudam de célula, e Espaço ou Enter "
                                  "alternam a célula seleccionada."));
    escritor.Linha(QString());
    escritor.Tabela(LinhasPistas);
    escritor.Linha(QStringLiteral("BOTÕES"), true);
    escritor.Linha(QString());
    // One line for each button, such as "Limpar : volta a pôr todas as células brancas.", with
    // only the name in bold.
    for (const TEntradaBotao& entrada : EntradasBotoes) {
        escritor.Pedaco(QString::fromUtf8(entrada.Nome), true);
        escritor.Linha(QStringLiteral(" : ") + QString::fromUtf8(entrada.Descricao));
    }
    // Gives the view a cursor at the start, so the help opens at its first line and not where the
    // insertions left off.
    QTextCursor inicio(FTexto->document());
    inicio.movePosition(QTextCursor::Start);
    FTexto->setTextCursor(inicio);
}
