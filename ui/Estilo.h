// The look shared by the program's windows.
#pragma once

#include <QFont>

class QApplication;
class QDialog;
class QPushButton;
class QString;

// "Segoe UI" where it exists, else Liberation Sans (which the package depends on), else the
// system's sans-serif.
QString FamiliaJanela();
QFont FonteJanela(int APontos = 9);
QFont FonteJanelaPixeis(int APixeis);

// A light sky-blue palette over the Fusion style.
void AplicarEstiloCeu(QApplication& AAplicacao);

// A fixed-size dialog with only the close box, in the windows' font.
void PrepararDialogoFixo(QDialog& ADialogo, const QString& ANome, const QString& ATitulo,
                         int ALargura, int AAltura);

// Whether the OK button carries the style's check-mark glyph.
enum class TGlifoOk { Nenhum, Visto };

// The standard OK button, which closes the dialog and is its default button.
QPushButton* BotaoOk(QDialog& ADialogo, const QRect& AGeometria, TGlifoOk AGlifo);
