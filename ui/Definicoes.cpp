/*
 * Opens the store behind the settings and reads and writes single values by key. The constructors
 * pick the store: the native file, a throwaway ini file when the first one fails its check, or one
 * handed in. From then on the readers and writers treat them alike. The key's row in the settings
 * table supplies the stored name and, for whole numbers, the type, range and default.
 */
#include "ui/Definicoes.h"

#include "logic/sistema/Sistema.h"
#include "ui/JanelaComum.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cassert>

namespace ombrix {

namespace {

// Where QSettings keeps the user's settings, named without opening it (opening reads it).
QString FicheiroDoUtilizador() {
    // The organisation and application names must be set before this runs, since both are parts of
    // the path.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

} // namespace

TDefinicoes::TDefinicoes() : TDefinicoes(FicheiroDoUtilizador()) {}

TDefinicoes::TDefinicoes(const QString& AFicheiro) {
    if (QFileInfo(AFicheiro).isSymLink()) {
        // Replaced, so that a write never lands in the file the link names.
        QFile::remove(AFicheiro);
        // Not final: a failed check below overwrites this notice, while the write test at the end
        // leaves it standing.
        FAviso = QStringLiteral("As definições \"%1\" eram uma ligação simbólica: foram "
                                "substituídas por um ficheiro próprio, com os valores de origem.")
                     .arg(AFicheiro);
    }
    if (const std::string motivo =
            MotivoFicheiroProprio(CaminhoSistema(AFicheiro), LimiteFicheiroTexto);
        !motivo.empty()) {
        // FMemoria is declared before FArmazem and so destroyed after it: the folder is still
        // there when QSettings writes out its last changes.
        FMemoria = std::make_unique<QTemporaryDir>();
        FArmazem = std::make_unique<QSettings>(FMemoria->filePath(QStringLiteral("ombrix.conf")),
                                               QSettings::IniFormat);
        FAviso = QStringLiteral("As definições \"%1\" não foram lidas (%2): o Ombrix usa os "
                                "valores de origem e não guarda as escolhas desta sessão.")
                     .arg(AFicheiro, QString::fromStdString(motivo));
        return;
    }
    FArmazem = std::make_unique<QSettings>(AFicheiro, QSettings::NativeFormat);
    if (FAviso.isEmpty() && !FArmazem->isWritable())
        FAviso = QStringLiteral("As definições não podem ser guardadas em \"%1\": as escolhas "
                                "desta sessão perdem-se ao sair.")
                     .arg(AFicheiro);
}

TDefinicoes::TDefinicoes(std::unique_ptr<QSettings> AArmazem) : FArmazem(std::move(AArmazem)) {}

// Defined here because the header only declares QSettings and QTemporaryDir, and deleting them
// needs their full types.
TDefinicoes::~TDefinicoes() = default;

std::int32_t TDefinicoes::Inteiro(TChaveDefinicao AChave) const {
    const TDefinicao& definicao = Definicao(AChave);
    assert(definicao.Tipo == tdInteiro);
    // A hand-edited or damaged file may hold anything: only a whole number in range counts.
    bool lido = false;
    const int valor = FArmazem->value(QString::fromLatin1(definicao.Chave)).toInt(&lido);
    // Both limits count as valid. A missing key leaves lido false and so gives the default too.
    if (!lido || valor < definicao.Minimo || valor > definicao.Maximo)
        return definicao.Padrao;
    return valor;
}

QString TDefinicoes::Texto(TChaveDefinicao AChave) const {
    const QVariant valor = FArmazem->value(QString::fromLatin1(Definicao(AChave).Chave));
    return valor.canConvert<QString>() ? valor.toString() : QString();
}

QByteArray TDefinicoes::Bytes(TChaveDefinicao AChave) const {
    const QVariant valor = FArmazem->value(QString::fromLatin1(Definicao(AChave).Chave));
    return valor.canConvert<QByteArray>() ? valor.toByteArray() : QByteArray();
}

void TDefinicoes::DefinirInteiro(TChaveDefinicao AChave, std::int32_t AValor) {
    // Compared with what a read gives, not with the raw entry: setting the default while the key
    // is missing writes nothing.
    if (Inteiro(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

void TDefinicoes::DefinirTexto(TChaveDefinicao AChave, const QString& AValor) {
    if (Texto(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

void TDefinicoes::DefinirBytes(TChaveDefinicao AChave, const QByteArray& AValor) {
    if (Bytes(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

} // namespace ombrix
