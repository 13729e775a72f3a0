// libFuzzer target for the settings file, read as the program reads it (through the check of what
// the file is): any content gives every setting within its declared range or its default, and
// nothing else (a crash, a hang, a sanitizer report).
#include "ui/Definicoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    static int argc = 1;
    static char nome[] = "fuzz_definicoes";
    static char* argv[] = {nome, nullptr};
    static const QCoreApplication aplicacao(argc, argv);
    static const QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
    {
        QFile escrita(ficheiro);
        if (!escrita.open(QIODevice::WriteOnly))
            std::abort();
        escrita.write(reinterpret_cast<const char*>(AData), static_cast<qint64>(ATamanho));
    }
    {
        const TDefinicoes definicoes(ficheiro);
        for (std::size_t i = 0; i < Definicoes.size(); ++i) {
            const auto chave = static_cast<TChaveDefinicao>(i);
            const TDefinicao& definicao = Definicao(chave);
            if (definicao.Tipo == tdInteiro) {
                const std::int32_t valor = definicoes.Inteiro(chave);
                if (valor < definicao.Minimo || valor > definicao.Maximo)
                    std::abort();
            } else if (definicao.Tipo == tdTexto) {
                definicoes.Texto(chave);
            } else {
                definicoes.Bytes(chave);
            }
        }
    }
    QFile::remove(ficheiro);
    return 0;
}
