// The look shared by the program's windows.
#pragma once

#include <QFont>

class QApplication;
class QDialog;
class QPalette;
class QPushButton;
class QSize;
class QString;
class QWidget;

namespace ombrix {

// "Segoe UI" where it exists, else Liberation Sans (which the package depends on), else the
// system's sans-serif.
QString FamiliaJanela();
QFont FonteJanela(int APontos = 9);
QFont FonteJanelaPixeis(int APixeis);

// A light sky-blue palette over the Fusion style; on a desktop whose palette is dark, that
// palette over the Fusion style.
void AplicarEstiloCeu(QApplication& AAplicacao);
bool PaletaEscura(const QPalette& APaleta);

// A dialog with only the close box, in the windows' font. Its layout sets its size: fixed at
// what the layout asks unless ARedimensionavel.
void PrepararDialogo(QDialog& ADialogo, const QString& ANome, const QString& ATitulo,
                     bool ARedimensionavel = false);

// A dialog's first size, brought within nine tenths of the screen's available area.
QSize DentroDoEcra(const QSize& ATamanho);
// Puts AJanela beside APrincipal at its first opening, level with its top: on its right where the
// screen has room, else on its left, else against the edge of the roomier side.
void ColocarAoLado(QWidget& AJanela, const QWidget& APrincipal);

// Whether the OK button carries the style's check-mark glyph.
enum class TGlifoOk { Nenhum, Visto };

// The standard OK button, which closes the dialog and is its default button; the caller lays
// it out.
QPushButton* BotaoOk(QDialog& ADialogo, TGlifoOk AGlifo);

} // namespace ombrix
