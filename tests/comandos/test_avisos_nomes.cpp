// What the programs keep off the terminal, and the file names the window cannot carry.
#include "comandos/AvisosQt.h"
#include "comandos/NomeFicheiro.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

using namespace ombrix;

namespace {

// What the process writes on stderr while AAccao runs.
template <typename Accao> std::string ErroDurante(Accao&& AAccao) {
    QTemporaryFile ficheiro;
    EXPECT_TRUE(ficheiro.open());
    // Text buffered before the switch must reach the real stderr first, or it would end up in the
    // captured string.
    std::fflush(stderr);
    const int antigo = ::dup(STDERR_FILENO);
    ::dup2(ficheiro.handle(), STDERR_FILENO);
    AAccao();
    // This second flush has to come before stderr is put back, or text still buffered would go to
    // the terminal instead of the file.
    std::fflush(stderr);
    ::dup2(antigo, STDERR_FILENO);
    ::close(antigo);
    // The duplicated descriptor shares its offset with the file's own handle, so the writes left
    // it at the end; without the rewind, nothing would be read.
    ficheiro.seek(0);
    return ficheiro.readAll().toStdString();
}

TEST(AvisosQt, QtsWarningsStayOffTheTerminalAndItsFailuresDoNot) {
    // Passing null brings back Qt's default handler and returns the installed one, which is put
    // back before the check.
    const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
    CalarAvisosQt();
    const std::string erro = ErroDurante([] {
        qDebug("depuração");
        qInfo("informação");
        qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
        qCritical("crítico");
    });
    qInstallMessageHandler(anterior);
    EXPECT_EQ(erro, "crítico\n");
}

TEST(NomeFicheiro, ANameThatIsNotUtf8IsRefusedSayingWhy) {
    // 0xFF never occurs in UTF-8, and 0xE9 needs two continuation bytes after it, which neither
    // bad name supplies.
    const std::pair<QByteArray, bool> casos[] = {
        {"jogo.obx", true},
        {"/tmp/férias/jogo ç.obx", true},
        {"jogo-\xe9\xff.obx", false},
        {"caf\xe9.txt", false},
    };
    for (const auto& [nome, legivel] : casos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(MotivoNomeIlegivel(nome).isEmpty(), legivel);
    }
    EXPECT_EQ(MotivoNomeIlegivel("jogo-\xe9\xff.obx"),
              QStringLiteral("O nome \"jogo-\\xE9\\xFF.obx\" não está em UTF-8 e a janela só abre "
                             "ficheiros com nomes em UTF-8: mude-lhe o nome (por exemplo, com "
                             "convmv) ou use o ombrix-cli, que o abre."));
}

} // namespace
