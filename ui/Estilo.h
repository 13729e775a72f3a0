// The look shared by the program's windows.
#pragma once

#include <QFont>

class QApplication;

// "Segoe UI" where it exists, the system's sans-serif otherwise.
QFont FonteJanela(int APontos = 9);
QFont FonteJanelaPixeis(int APixeis);

// A light sky-blue palette over the Fusion style.
void AplicarEstiloCeu(QApplication& AAplicacao);
