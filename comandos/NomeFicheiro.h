// File names the window cannot carry: Qt decodes names as UTF-8, and bytes that are not (a name
// made under a Latin-1 locale) are lost in the decoding, so the file could not be reached again.
#pragma once

#include <QByteArray>
#include <QString>

namespace ombrix {

// Why the window cannot open a file of this name, in Portuguese, naming it with its bytes escaped;
// empty when Qt's file-name decoding keeps every byte.
QString MotivoNomeIlegivel(const QByteArray& ANome);

} // namespace ombrix
