/*
 * Builds the help text once, in the constructor, and shows it in a read-only box.
 * ConstruirTextoAjuda writes through a TEscritor, whose cursor appends bold or regular pieces to
 * the box's document. The rules and tips come from ready-made tables, while the buttons, options
 * and shortcuts are read from ComandosJanela, so a command given help text there appears here too.
 * Showing the window only moves the reader back to the top; it does not build the text again.
 */
#include "ui/JanelaAjuda.h"

#include "logic/tabuleiro/TextoRegras.h"
#include "render/Texto.h"
#include "ui/ComandosJanela.h"
#include "ui/Estilo.h"

#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ombrix {

namespace {

// Inserts pieces one after another, each bold or regular.
class TEscritor {
public:
    // The cursor starts at the beginning of the document and moves past whatever it inserts, which
    // keeps the pieces in the order of the calls.
    explicit TEscritor(QTextEdit& ATexto) : FCursor(ATexto.document()) {}

    void Pedaco(const QString& ATexto, bool ANegrito) {
        QTextCharFormat formato;
        // The weight is set for regular text as well. Inserted without a format, a piece would
        // take that of the text before it and turn bold after a bold one.
        formato.setFontWeight(ANegrito ? QFont::Bold : QFont::Normal);
        FCursor.insertText(ATexto, formato);
    }
    // The piece, then a line break in regular weight.
    void Linha(const QString& ATexto, bool ANegrito = false) {
        Pedaco(ATexto, ANegrito);
        // insertText turns the line feed into a new paragraph, so Linha with an empty text leaves
        // a blank line.
        Pedaco(QStringLiteral("\n"), false);
    }
    // N is deduced from the array, so tables of different lengths share this code. Titles are put
    // in capitals by the system locale's rules.
    template <std::size_t N> void Tabela(const std::array<TLinhaRegra, N>& ALinhas) {
        const QLocale local = QLocale::system();
        for (const TLinhaRegra& linha : ALinhas) {
            const QString texto = Utf8(linha.Texto);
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
    PrepararDialogo(*this, QStringLiteral("FormAjuda"), QStringLiteral("OMBRIX | Ajuda"), true);
    FTexto = new QTextEdit(this);
    FTexto->setObjectName(QStringLiteral("RichEditRegras"));
    FTexto->setFont(FonteJanela());
    // setReadOnly sets the interaction flags itself, so it has to come before the call that grants
    // keyboard selection.
    FTexto->setReadOnly(true);
    // A caret lets a screen reader follow the text line by line.
    FTexto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FTexto->setAccessibleName(QStringLiteral("Ajuda"));
    FTexto->setAccessibleDescription(
        QStringLiteral("Regras, como jogar, pistas, botões e atalhos de teclado"));
    FTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FTexto->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(FTexto, 1);
    disposicao->addWidget(BotaoOk(*this, TGlifoOk::Visto), 0, Qt::AlignRight);
    // Its first size, brought within a small screen; the reader may resize it.
    resize(DentroDoEcra(QSize(753, 459)));
    ConstruirTextoAjuda();
}

void TFormAjuda::ConstruirTextoAjuda() {
    // TEscritor writes from the start of the document, so old text left here would end up after
    // the new.
    FTexto->clear();
    TEscritor escritor(*FTexto);
    escritor.Tabela(LinhasRegras);
    escritor.Linha(QStringLiteral("COMO JOGAR"), true);
    escritor.Linha(QString());
    escritor.Linha(QStringLiteral(
        "Clique numa célula para a pintar de preto; clique outra vez para a voltar a pôr branca."));
    escritor.Linha(QStringLiteral("Com o teclado: as setas mudam de célula, e Espaço ou Enter "
                                  "alternam a célula seleccionada."));
    escritor.Linha(QString());
    escritor.Tabela(LinhasPistas);
    // The buttons and the menu's commands, then the options (the menu "Opções").
    for (const bool opcoes : {false, true}) {
        escritor.Linha(opcoes ? QStringLiteral("OPÇÕES") : QStringLiteral("BOTÕES"), true);
        escritor.Linha(QString());
        for (const TComandoJanela& comando : ComandosJanela) {
            // Opcao is 0 or more for an option. The first pass keeps a command with Opcao -1 and
            // skips one with 2; the second does the reverse. A command with no Ajuda is in neither
            // list.
            if (!comando.Ajuda || (comando.Opcao >= 0) != opcoes)
                continue;
            escritor.Pedaco(QString::fromUtf8(comando.Legenda), true);
            escritor.Linha(QStringLiteral(" : ") + QString::fromUtf8(comando.Ajuda));
        }
        escritor.Linha(QString());
    }
    escritor.Linha(QStringLiteral("ATALHOS DE TECLADO"), true);
    escritor.Linha(QString());
    for (const TComandoJanela& comando : ComandosJanela) {
        QStringList atalhos;
        for (const QKeySequence& atalho : AtalhosDe(comando))
            atalhos << atalho.toString(QKeySequence::PortableText);
        // A command without shortcuts gets no line; one with several gets a single line, joined by
        // " ou ".
        if (atalhos.isEmpty())
            continue;
        escritor.Pedaco(atalhos.join(QStringLiteral(" ou ")), true);
        // AjudaAtalho wins where there is one; otherwise the command's caption describes the
        // shortcut.
        escritor.Linha(QStringLiteral(" : ") + QString::fromUtf8(comando.AjudaAtalho
                                                                     ? comando.AjudaAtalho
                                                                     : comando.Legenda));
    }
    // The box's own caret was pushed along by the text inserted at its position, so it is brought
    // back to the start.
    QTextCursor inicio(FTexto->document());
    inicio.movePosition(QTextCursor::Start);
    FTexto->setTextCursor(inicio);
}

void TFormAjuda::showEvent(QShowEvent* AEvento) {
    // Every opening starts at the rules, not where the reader left off last time.
    FTexto->moveCursor(QTextCursor::Start);
    // The wheel scrolls without moving the caret, so the bar is reset as well as the caret.
    FTexto->verticalScrollBar()->setValue(0);
    QDialog::showEvent(AEvento);
}

} // namespace ombrix
