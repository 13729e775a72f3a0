// European Portuguese for Qt's own texts and for numbers: Debian's European catalogue, the
// Brazilian one for what it lacks, the program's own catalogue over both for what they leave
// English or Brazilian, and the European Portuguese locale as every QLocale's default.
#pragma once

class QCoreApplication;

namespace ombrix {

// Installs the catalogues and the locale for the life of the process; call once, after the
// application exists.
void InstalarTraducoes(QCoreApplication& AAplicacao);

} // namespace ombrix
