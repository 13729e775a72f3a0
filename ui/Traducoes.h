// European Portuguese for Qt's own texts: Debian's European catalogue, the Brazilian one for
// what it lacks, and the program's own catalogue over both for what they leave English or
// Brazilian.
#pragma once

class QCoreApplication;

namespace ombrix {

// Installs the catalogues for the life of the process; call once, after the application exists.
void InstalarTraducoes(QCoreApplication& AAplicacao);

} // namespace ombrix
