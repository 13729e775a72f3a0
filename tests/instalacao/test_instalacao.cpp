// The install rules: what lands in a prefix, and whether the desktop's tools accept it.
#include "PastaTemporaria.h"
#include "Processo.h"

#include <QLocale>
#include <QMimeDatabase>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ombrix;

namespace fs = std::filesystem;

namespace {

// The base name shared by the installed desktop entry, metainfo, MIME package and icons; the last
// test also expects it as the icon name of a saved game's type.
const std::string Id = "pt.quelmar.Ombrix";

// Single quotes make the shell take the whole path as one word, spaces included; nothing inside is
// escaped, so the path must hold no single quote of its own.
std::string Citado(const fs::path& ACaminho) {
    std::string citado = ACaminho.string();
    citado.insert(citado.begin(), '\'');
    citado.push_back('\'');
    return citado;
}

// One installation for the whole suite: installing is the slow part.
class Instalacao : public testing::Test {
protected:
    // Runs once, before the first test. The process id in the folder's name keeps two simultaneous
    // runs apart, and the removal clears what an earlier process with the same id may have left.
    // The result is only stored here; SetUp checks it.
    static void SetUpTestSuite() {
        Prefixo = fs::temp_directory_path() / ("ombrix-instalacao-" + std::to_string(::getpid()));
        fs::remove_all(Prefixo);
        Instalada =
            CorrerComando(std::string(OMBRIX_CMAKE) + " --install '" OMBRIX_BUILD "' --prefix " +
                          Citado(Prefixo) + " 2>&1");
    }
    static void TearDownTestSuite() { fs::remove_all(Prefixo); }

    // A fatal failure in SetUp makes GoogleTest skip the test's body, so a failed installation is
    // reported with its own output and not as a series of missing files.
    void SetUp() override { ASSERT_EQ(Instalada.Codigo, 0) << Instalada.Saida; }

    // Shared by every test of the suite, so files that a test adds under the prefix stay there
    // until the suite ends.
    static fs::path Prefixo;
    static TExecucao Instalada;
};

fs::path Instalacao::Prefixo;
TExecucao Instalacao::Instalada;

TEST_F(Instalacao, PutsEveryFileWhereTheDesktopLooks) {
    const fs::path share = Prefixo / "share";
    // EXPECT in the loop, not ASSERT, lets one run list every file that is missing.
    for (const fs::path& ficheiro :
         {Prefixo / OMBRIX_BINDIR / "ombrix", Prefixo / OMBRIX_BINDIR / "ombrix-cli",
          share / "applications" / (Id + ".desktop"), share / "metainfo" / (Id + ".metainfo.xml"),
          share / "mime/packages" / (Id + ".xml"),
          share / "icons/hicolor/scalable/apps" / (Id + ".svg"),
          share / "icons/hicolor/16x16/apps" / (Id + ".png"),
          share / "icons/hicolor/48x48/apps" / (Id + ".png"),
          share / "icons/hicolor/256x256/apps" / (Id + ".png"), share / "man/man6/ombrix.6.gz",
          share / "man/man6/ombrix-cli.6.gz", share / "doc/ombrix/copyright"})
        EXPECT_TRUE(fs::is_regular_file(ficheiro)) << ficheiro;
}

TEST_F(Instalacao, DesktopFilesPassTheirValidators) {
    const fs::path share = Prefixo / "share";
    // With --no-net the metainfo check does not depend on a network being reachable.
    for (const std::string& comando :
         {"desktop-file-validate " + Citado(share / "applications" / (Id + ".desktop")),
          "appstreamcli validate --no-net --pedantic " +
              Citado(share / "metainfo" / (Id + ".metainfo.xml")),
          "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + Citado(share / "man/man6/ombrix.6.gz") +
              " > /dev/null",
          "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " +
              Citado(share / "man/man6/ombrix-cli.6.gz") + " > /dev/null"}) {
        const TExecucao execucao = CorrerComando(comando + " 2>&1");
        EXPECT_EQ(execucao.Codigo, 0) << comando << "\n" << execucao.Saida;
        EXPECT_EQ(execucao.Saida.find("warning"), std::string::npos) << comando << "\n"
                                                                     << execucao.Saida;
    }
}

TEST_F(Instalacao, InstalledProgramsPrintTheProjectVersion) {
    for (const char* programa : {"ombrix", "ombrix-cli"}) {
        const TExecucao execucao =
            CorrerComando(Citado(Prefixo / OMBRIX_BINDIR / programa) + " --version");
        EXPECT_EQ(execucao.Codigo, 0) << programa;
        // The whole output is compared: the program's name, a space, the version and one newline,
        // so an extra line fails too.
        EXPECT_EQ(execucao.Saida, std::string(programa) + " " OMBRIX_VERSAO "\n");
    }
}

// Groff's hyphenation hyphen (U+2010) at a line's end splits a word by English rules.
TEST_F(Instalacao, ManualPagesSplitNoWord) {
    for (const char* pagina : {"ombrix.6.gz", "ombrix-cli.6.gz"})
        for (const int largura : {60, 80, 100, 120}) {
            // Lines break at other words at each width, so four widths give more chances of
            // catching a split. The UTF-8 locale matters: without it the hyphen would be printed
            // as a plain ASCII one and the search would not see it.
            const TExecucao execucao =
                CorrerComando("LC_ALL=C.UTF-8 MANWIDTH=" + std::to_string(largura) + " man -l " +
                              Citado(Prefixo / "share/man/man6" / pagina) + " 2>&1");
            ASSERT_EQ(execucao.Codigo, 0) << execucao.Saida;
            // Only a hyphen right before the newline counts; one inside a line is accepted.
            EXPECT_EQ(execucao.Saida.find("\u2010\n"), std::string::npos)
                << pagina << " at " << largura << " columns:\n"
                << execucao.Saida;
        }
}

// Ombrix speaks Portuguese only: the menu's default texts are the Portuguese ones, so that no
// locale shows English.
TEST_F(Instalacao, MenuEntryDefaultsArePortuguese) {
    const std::string entrada = LerTudo(Prefixo / "share/applications" / (Id + ".desktop"));
    for (const std::string chave : {"GenericName", "Comment", "Keywords"}) {
        // The leading newline ties the match to the start of a line, and the '=' straight after
        // the name keeps "Comment" from matching "Comment[pt]".
        const auto valor = [&](const std::string& ANome) {
            const std::size_t inicio = entrada.find("\n" + ANome + "=");
            if (inicio == std::string::npos)
                return std::string("(none)");
            // The 2 skips the newline and the '=': for "Comment" the value starts 7 + 2 = 9
            // characters after the match.
            const std::size_t texto = inicio + ANome.size() + 2;
            // On a last line without a newline, find gives npos; the count is then still huge and
            // substr cuts it at the end of the text.
            return entrada.substr(texto, entrada.find('\n', texto) - texto);
        };
        EXPECT_EQ(valor(chave), valor(chave + "[pt]")) << chave;
    }
}

// A saved game is recognised by its name and, renamed, by its header line.
TEST_F(Instalacao, SavedGamesAreRecognisedAsOmbrixGames) {
    const fs::path mime = Prefixo / "share/mime";
    // Compiles the installed package file into the database that Qt reads below, so it must
    // succeed before any type is looked up.
    const TExecucao base = CorrerComando("update-mime-database " + Citado(mime) + " 2>&1");
    ASSERT_EQ(base.Codigo, 0) << base.Saida;

    const fs::path jogo = Prefixo / "jogo.obx";
    const TExecucao gerado =
        CorrerComando(Citado(Prefixo / OMBRIX_BINDIR / "ombrix-cli") +
                      " gerar --tamanho 7 --semente 3 --saida " + Citado(jogo) + " > /dev/null");
    ASSERT_EQ(gerado.Codigo, 0);
    // Without the extension, only the content can identify this copy. copy_file throws if the
    // target exists, which the fresh prefix rules out.
    fs::copy_file(jogo, Prefixo / "sem-extensao");

    // The database reads XDG_DATA_DIRS when it is first used, which is here.
    ::setenv("XDG_DATA_DIRS", (Prefixo / "share").c_str(), 1);
    const QMimeDatabase tipos;
    for (const QLocale& local : {QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale::c(),
                                 QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        // The type's comment is chosen by Qt's default locale, so it is set before each lookup;
        // the Portuguese text must come out even under the C and English locales.
        QLocale::setDefault(local);
        for (const fs::path& ficheiro : {jogo, Prefixo / "sem-extensao"}) {
            const QMimeType tipo = tipos.mimeTypeForFile(QString::fromStdString(ficheiro.string()));
            EXPECT_EQ(tipo.name().toStdString(), "application/x-ombrix") << ficheiro;
            EXPECT_EQ(tipo.comment().toStdString(), "Jogo Ombrix")
                << ficheiro << " in " << local.name().toStdString();
            // Qt derives an icon name from the type's name when the package declares none, so this
            // shows that the declared icon is found.
            EXPECT_EQ(tipo.iconName().toStdString(), Id);
        }
    }
}

} // namespace
