// Whole-or-nothing writing and bounded reading against the kinds of target a user can name.
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"

#include "LimiteTamanhoFicheiro.h"
#include "PastaTemporaria.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

using namespace ombrix;

namespace fs = std::filesystem;

namespace {

using EscritaInteira = PastaTemporaria;
using LeituraLimitada = PastaTemporaria;

// Writes in place through a plain stream, so it follows a link at the name and keeps the mode of a
// file that is already there. The stream closes on return, so the next step finds the whole
// content on disk.
void Escrever(const fs::path& ACaminho, const std::string& AConteudo) {
    std::ofstream saida(ACaminho, std::ios::binary);
    saida << AConteudo;
}

// Follows links, so the bits are the target's. The mask drops the file type and keeps the
// permission bits with setuid, setgid and sticky; a failed stat leaves the zeroed struct and gives
// 0.
mode_t Modo(const fs::path& ACaminho) {
    struct stat info {};
    ::stat(ACaminho.c_str(), &info);
    return info.st_mode & 07777;
}

// Turns the outcome into text to compare: empty when the write went through, else the error's
// message. Only EOmbrixSystema is caught; an exception of another type escapes and fails the test.
// The third argument stays at its default, unlike the tests that pass seRecusar.
std::string MensagemDaEscrita(const fs::path& ACaminho, const std::string& AConteudo) {
    try {
        EscreverFicheiroInteiro(ACaminho.string(), AConteudo);
    } catch (const EOmbrixSistema& e) {
        return e.what();
    }
    return "";
}

// The reading twin of MensagemDaEscrita: the text read is dropped, since only the refusal matters,
// and an empty result means the file was read within the limit.
std::string MensagemDaLeitura(const fs::path& ACaminho, std::size_t ALimite) {
    try {
        LerFicheiroLimitado(ACaminho.string(), ALimite);
    } catch (const EOmbrixSistema& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST_F(EscritaInteira, ReplacesTheContentAndKeepsThePermissionBits) {
    const fs::path jogo = Pasta / "jogo.obx";
    // 0600 is the mode a new temporary file gets, 0644 the umask's: neither alone shows a
    // writer that drops the old bits. A strict umask must not narrow them either.
    for (const mode_t modo : {0600u, 0644u, 0640u, 0664u}) {
        // The trace prints the mode in decimal: 0600 shows as 384, 0644 as 420.
        SCOPED_TRACE(modo);
        Escrever(jogo, "antigo");
        ::chmod(jogo.c_str(), modo);
        // The umask belongs to the whole process, so it is put back right after the write. Under
        // 077 a file created with 0664 would come out as 0600, which the mode check below would
        // catch.
        const mode_t anterior = ::umask(077);
        EscreverFicheiroInteiro(jogo.string(), "novo");
        ::umask(anterior);
        EXPECT_EQ(LerTudo(jogo), "novo");
        EXPECT_EQ(Modo(jogo), modo);
        // The single name shows that no temporary file stays behind in the folder.
        EXPECT_EQ(Nomes(), std::vector<std::string>{"jogo.obx"});
    }

    // A new file gets the ordinary bits of the umask.
    const mode_t mascara = ::umask(022);
    // Here there are no old bits to keep: 0666 without the 022 of the umask gives the 0644
    // expected below.
    EscreverFicheiroInteiro((Pasta / "novo.obx").string(), "x");
    ::umask(mascara);
    EXPECT_EQ(Modo(Pasta / "novo.obx"), 0644u);
}

TEST_F(EscritaInteira, WritesThroughASymbolicLinkAndKeepsTheLink) {
    fs::create_directory(Pasta / "jogos");
    Escrever(Pasta / "jogos" / "real.obx", "antigo");
    // A relative target counts from the folder that holds the link, not from the working
    // directory, so the writer has to resolve it against Pasta.
    fs::create_symlink("jogos/real.obx", Pasta / "atalho.obx");
    // A link to a file still to be made creates that file.
    fs::create_symlink("jogos/futuro.obx", Pasta / "pendente.obx");

    EscreverFicheiroInteiro((Pasta / "atalho.obx").string(), "novo");
    EscreverFicheiroInteiro((Pasta / "pendente.obx").string(), "futuro");

    // is_symlink looks at the name itself: a writer that put its new file at the link's own name
    // would leave a regular file here and the old content in jogos/real.obx.
    EXPECT_TRUE(fs::is_symlink(Pasta / "atalho.obx"));
    EXPECT_TRUE(fs::is_symlink(Pasta / "pendente.obx"));
    EXPECT_EQ(LerTudo(Pasta / "jogos" / "real.obx"), "novo");
    EXPECT_EQ(LerTudo(Pasta / "jogos" / "futuro.obx"), "futuro");
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"atalho.obx", "jogos", "pendente.obx"}));
}

TEST_F(EscritaInteira, RefusesWhatIsNotARegularFileAndLeavesItAlone) {
    fs::create_directory(Pasta / "pasta");
    ASSERT_EQ(::mkfifo((Pasta / "fifo").c_str(), 0600), 0);
    const int tomada = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const std::string caminhoTomada = (Pasta / "tomada").string();
    // sun_path is a fixed array; the strict comparison leaves room for the final zero that strcpy
    // adds. A very long temporary path stops the test here instead of overrunning it.
    ASSERT_LT(caminhoTomada.size(), sizeof endereco.sun_path);
    std::strcpy(endereco.sun_path, caminhoTomada.c_str());
    // Binding is what makes the socket appear as a file in the folder; closing the descriptor
    // later does not remove it, so it can still be checked at the end.
    ASSERT_EQ(::bind(tomada, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    fs::create_symlink("fifo", Pasta / "ligacao-a-fifo");

    // The last three rows fail on the path itself: a missing folder, a missing folder inside an
    // existing one, and a name of 256 bytes, one over the usual limit of 255.
    const std::pair<fs::path, std::string> casos[] = {
        {Pasta / "pasta", "é uma pasta"},
        {Pasta / "fifo", "não é um ficheiro comum"},
        {Pasta / "tomada", "não é um ficheiro comum"},
        {Pasta / "ligacao-a-fifo", "não é um ficheiro comum"},
        {"/dev/null", "não é um ficheiro comum"},
        {Pasta / "nada" / "x.obx", "o ficheiro ou a pasta não existe"},
        {Pasta / "pasta" / "x.obx" / "y", "o ficheiro ou a pasta não existe"},
        {Pasta / std::string(256, 'n'), "o nome do ficheiro é demasiado comprido"},
    };
    // The path in the message goes through Citar with a limit of 200, so the row with the 256-byte
    // name expects a shortened path; building the expected text with the same call keeps both
    // sides equal.
    for (const auto& [caminho, motivo] : casos)
        EXPECT_EQ(MensagemDaEscrita(caminho, "novo"), "Não foi possível escrever \"" +
                                                          Citar(caminho.string(), 200) +
                                                          "\": " + motivo + ".")
            << caminho;
    ::close(tomada);

    // The kinds are checked again because a new file renamed over one of these names would have
    // replaced it without any error.
    EXPECT_TRUE(fs::is_fifo(Pasta / "fifo"));
    EXPECT_TRUE(fs::is_socket(Pasta / "tomada"));
    EXPECT_TRUE(fs::is_empty(Pasta / "pasta"));
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"fifo", "ligacao-a-fifo", "pasta", "tomada"}));
}

TEST_F(EscritaInteira, ANameOf255BytesCanBeSaved) {
    // 251 letters and the 4 of ".obx" make exactly 255 bytes. A temporary name made by adding a
    // suffix to this one would be too long, so saving must not depend on such a name.
    const fs::path longo = Pasta / (std::string(251, 'j') + ".obx");
    EscreverFicheiroInteiro(longo.string(), "novo");
    EXPECT_EQ(LerTudo(longo), "novo");
    EXPECT_EQ(Nomes().size(), 1u);
}

// Root may write any file: as root, the check runs in a child that becomes "nobody".
TEST_F(EscritaInteira, AFileTheUserMayNotWriteIsRefused) {
    // Renaming over a file needs write permission on its folder, not on the file, so a writer that
    // replaces by renaming must look at the file's own permission to refuse this one.
    const fs::path protegido = Pasta / "protegido.obx";
    Escrever(protegido, "antigo");
    ::chmod(protegido.c_str(), 0444);
    const std::string esperado =
        "Não foi possível escrever \"" + protegido.string() + "\": sem permissão de acesso.";
    if (::geteuid() != 0) {
        EXPECT_EQ(MensagemDaEscrita(protegido, "novo"), esperado);
    } else {
        // Giving up root cannot be undone in the process, so a child does it and the parent stays
        // root for the remaining tests.
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            constexpr uid_t Ninguem = 65534;
            // The group goes first: once the user is no longer root, setgid would be refused. The
            // child answers through its exit status, 0 only if every step worked and the message
            // matched, and leaves by _exit so that it runs none of the parent's exit handlers and
            // flushes no copied output.
            const bool recusado = ::setgid(Ninguem) == 0 && ::setuid(Ninguem) == 0 &&
                                  MensagemDaEscrita(protegido, "novo") == esperado;
            ::_exit(recusado ? 0 : 1);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // WIFEXITED comes first because the exit status means nothing if a signal ended the child.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    EXPECT_EQ(LerTudo(protegido), "antigo");
}

// Below 64 KiB, before and after the last full block: the write breaks off part-way, the old
// file stays byte-identical and no temporary file is left.
TEST_F(EscritaInteira, AWriteThatBreaksOffReplacesNothing) {
    const fs::path jogo = Pasta / "jogo.obx";
    // Each size passes the 4096-byte limit at a different place: 5000 is one block and 904 bytes,
    // 8192 is exactly two blocks, 60000 is 14 blocks and 2656 bytes. An error that only shows when
    // the last buffered bytes go out must be noticed too.
    for (const std::size_t tamanho : {std::size_t{5000}, std::size_t{8192}, std::size_t{60000}}) {
        Escrever(jogo, "antigo");
        {
            // The inner block bounds the limit's life, so it covers only the write under test.
            const TLimiteTamanhoFicheiro limite(4096);
            EXPECT_EQ(MensagemDaEscrita(jogo, std::string(tamanho, 'x')),
                      "Não foi possível escrever \"" + jogo.string() +
                          "\": o ficheiro excede o tamanho máximo permitido.")
                << tamanho;
        }
        EXPECT_EQ(LerTudo(jogo), "antigo");
        EXPECT_EQ(Nomes(), std::vector<std::string>{"jogo.obx"});
    }
}

// A crash while writing, here the default action of SIGXFSZ at the size limit: the old file
// stays as it was and no temporary file is left in the folder.
TEST_F(EscritaInteira, ACrashWhileWritingLeavesNothingBehind) {
    const fs::path jogo = Pasta / "jogo.obx";
    Escrever(jogo, "antigo");
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // No core file, so that the deliberate crash leaves nothing of its own on disk.
        const rlimit semNucleo{0, 0};
        ::setrlimit(RLIMIT_CORE, &semNucleo);
        // The current limits are read first so that only the soft one changes and the hard one is
        // passed back as it was.
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // An ignored signal stays ignored across fork, and the write would then return an error
        // instead of killing the child.
        std::signal(SIGXFSZ, SIG_DFL);
        // 1 MiB against a limit of 64 KiB: the call is not expected to return. If it does, the
        // child exits with 0 and the parent's check for death by SIGXFSZ fails.
        MensagemDaEscrita(jogo, std::string(1024 * 1024, 'x'));
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ) << estado;
    EXPECT_EQ(LerTudo(jogo), "antigo");
    EXPECT_EQ(Nomes(), std::vector<std::string>{"jogo.obx"});
}

// The kernel's rule for links in shared sticky folders (/tmp): another user's link there is not
// followed and nothing is written; the user's own link there, and other links, are followed.
TEST_F(EscritaInteira, AnotherUsersLinkInASharedStickyFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t Ninguem = 65534;
    const fs::path privada = Pasta / "privada";
    const fs::path partilhada = Pasta / "partilhada";
    fs::create_directory(privada);
    // create_directory is subject to the umask, so the sticky, world-writable mode is set by the
    // chmod that follows.
    fs::create_directory(partilhada);
    ::chmod(partilhada.c_str(), 01777);
    const fs::path alvo = privada / "jogo.obx";
    Escrever(alvo, "antigo");
    const fs::path plantada = partilhada / "jogo.obx";
    fs::create_symlink(alvo, plantada);
    // lchown changes the owner of the link itself; chown would follow it and give away the target.
    ASSERT_EQ(::lchown(plantada.c_str(), Ninguem, Ninguem), 0);

    // All the conditions for refusing hold at once: the folder is sticky and writable by others,
    // and the link's owner, 65534, is neither the writing user, 0, nor the folder's owner, 0.
    EXPECT_EQ(MensagemDaEscrita(plantada, "novo"),
              "Não foi possível escrever \"" + plantada.string() +
                  "\": é uma ligação simbólica de outro utilizador numa pasta partilhada.");
    EXPECT_EQ(LerTudo(alvo), "antigo");
    EXPECT_TRUE(fs::is_symlink(plantada));

    // A case in which the link is followed, given by the folder's mode and owner and the link's
    // owner.
    struct Caso {
        const char* Nome;
        mode_t ModoPasta;
        uid_t DonoPasta;
        uid_t DonoLigacao;
    };
    // Each row breaks one condition of the refusal above: the link is the writer's, the link and
    // the folder share an owner, the sticky bit is missing, or others cannot write in the folder.
    const Caso seguidas[] = {
        {"the user's own link", 01777, 0, 0},
        {"the folder owner's link", 01777, Ninguem, Ninguem},
        {"a folder without the sticky bit", 0777, 0, Ninguem},
        {"a sticky folder others may not write", 01755, 0, Ninguem},
    };
    for (const Caso& caso : seguidas) {
        SCOPED_TRACE(caso.Nome);
        // The old content comes back each round, so "novo" at the end can only come from this
        // round's write.
        Escrever(alvo, "antigo");
        // Mode and both owners are set anew from the row, so nothing carries over from the round
        // before.
        ASSERT_EQ(::lchown(plantada.c_str(), caso.DonoLigacao, caso.DonoLigacao), 0);
        ASSERT_EQ(::chown(partilhada.c_str(), caso.DonoPasta, caso.DonoPasta), 0);
        ::chmod(partilhada.c_str(), caso.ModoPasta);
        EXPECT_EQ(MensagemDaEscrita(plantada, "novo"), "");
        EXPECT_EQ(LerTudo(alvo), "novo");
    }
}

// A new file only: whatever has the name already (a file, a link, even a dangling one) is left as
// it is and the write fails, so that two writers never replace each other's file.
TEST_F(EscritaInteira, ANewFileOnlyNeverTakesAnExistingName) {
    Escrever(Pasta / "antigo.obx", "antigo");
    fs::create_symlink(Pasta / "antigo.obx", Pasta / "ligacao.obx");
    // The target does not exist, so a check that follows the link would take the name for a free
    // one.
    fs::create_symlink(Pasta / "nenhum.obx", Pasta / "pendente.obx");
    for (const char* nome : {"antigo.obx", "ligacao.obx", "pendente.obx"}) {
        SCOPED_TRACE(nome);
        try {
            EscreverFicheiroInteiro((Pasta / nome).string(), "novo", seRecusar);
            // Reached only when the write did not throw.
            ADD_FAILURE() << "written";
        } catch (const EOmbrixSistema& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível escrever \"" +
                                                 (Pasta / nome).string() +
                                                 "\": o ficheiro já existe.");
        }
    }
    EXPECT_EQ(LerTudo(Pasta / "antigo.obx"), "antigo");
    // The dangling link was not followed either: its target has not been created.
    EXPECT_FALSE(fs::exists(Pasta / "nenhum.obx"));
    // The same option writes when the name is free, so the refusals above come from the names
    // being taken.
    EscreverFicheiroInteiro((Pasta / "novo.obx").string(), "novo", seRecusar);
    EXPECT_EQ(LerTudo(Pasta / "novo.obx"), "novo");
    EXPECT_EQ(Nomes(),
              (std::vector<std::string>{"antigo.obx", "ligacao.obx", "novo.obx", "pendente.obx"}));
}

// A folder where no file can be made is named as the folder, the thing to change; a folder that is
// not there is said to be missing.
TEST_F(EscritaInteira, AFolderThatCannotBeWrittenIsNamed) {
    // The /proc row depends on who runs the test, so its reason is chosen by the effective user;
    // the other rows expect the same reason for everyone.
    const std::pair<std::string, std::string> casos[] = {
        // Read-only to anyone but root, for whom the folder is what refuses.
        {"/proc/version",
         ::geteuid() == 0 ? "a pasta \"/proc\" não permite escrever" : "sem permissão de acesso"},
        {"/sys/novo.obx", "a pasta \"/sys\" não permite escrever"},
        {(Pasta / "nao-existe" / "novo.obx").string(), "o ficheiro ou a pasta não existe"},
    };
    for (const auto& [ficheiro, motivo] : casos)
        EXPECT_EQ(MensagemDaEscrita(ficheiro, "x"),
                  "Não foi possível escrever \"" + ficheiro + "\": " + motivo + ".");
}

// Sameness is a matter of which file a path reaches, not of its spelling or content: the hard link
// is the same file under another name, while the copy holds the same "x" and is a different one.
TEST_F(EscritaInteira, TheSameFileIsKnownWhateverItsSpelling) {
    const fs::path jogo = Pasta / "jogo.obx";
    Escrever(jogo, "x");
    fs::create_directory(Pasta / "sub");
    fs::create_symlink(jogo, Pasta / "ligacao.obx");
    fs::create_hard_link(jogo, Pasta / "outro-nome.obx");
    Escrever(Pasta / "copia.obx", "x");
    for (const fs::path& mesmo :
         {Pasta / "sub" / ".." / "jogo.obx", Pasta / "ligacao.obx", Pasta / "outro-nome.obx", jogo})
        EXPECT_TRUE(MesmoFicheiro(jogo.string(), mesmo.string())) << mesmo;
    EXPECT_FALSE(MesmoFicheiro(jogo.string(), (Pasta / "copia.obx").string()));
    // A path where nothing exists yet gives false, not an exception, so a new name can be compared
    // as well.
    EXPECT_FALSE(MesmoFicheiro(jogo.string(), (Pasta / "novo.obx").string()));
}

TEST_F(LeituraLimitada, RefusesWithoutBlockingWhatIsNotARegularFile) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here: a reader
    // that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((Pasta / "fifo.obx").c_str(), 0600), 0);
    // /dev/zero never ends, so it has to be refused for its kind and not read up to a limit.
    const std::pair<fs::path, std::string> casos[] = {
        {Pasta / "fifo.obx", "não é um ficheiro comum"},
        {"/dev/zero", "não é um ficheiro comum"},
        {Pasta, "é uma pasta"},
        {Pasta / "nada.obx", "o ficheiro ou a pasta não existe"},
    };
    for (const auto& [caminho, motivo] : casos)
        EXPECT_EQ(MensagemDaLeitura(caminho, 1000),
                  "Não foi possível abrir \"" + caminho.string() + "\": " + motivo + ".");
}

TEST_F(LeituraLimitada, ReadsUpToTheBoundAndRefusesMore) {
    const fs::path ficheiro = Pasta / "f.obx";
    Escrever(ficheiro, std::string(1000, 'a'));
    // The limit is inclusive: 1000 bytes pass with a limit of 1000, and the same file is refused
    // with 999.
    EXPECT_EQ(LerFicheiroLimitado(ficheiro.string(), 1000), std::string(1000, 'a'));
    EXPECT_EQ(MensagemDaLeitura(ficheiro, 999),
              "Não foi possível abrir \"" + ficheiro.string() +
                  "\": o ficheiro é demasiado grande (mais de 999 bytes).");
    // One byte over the limit for text files. The message gives this limit as 1 MiB, while 999
    // above is given in bytes.
    Escrever(ficheiro, std::string(LimiteFicheiroTexto + 1, '\0'));
    EXPECT_EQ(MensagemDaLeitura(ficheiro, LimiteFicheiroTexto),
              "Não foi possível abrir \"" + ficheiro.string() +
                  "\": o ficheiro é demasiado grande (mais de 1 MiB).");
}

TEST(MotivoSistema, EverySystemErrorHasAPortugueseReason) {
    // 133 is the highest error number Linux defines on common platforms; numbers without an error
    // of their own in this range must also get a text.
    for (int erro = 1; erro < 134; ++erro) {
        const std::string motivo = MotivoSistema(erro);
        // Equal texts would mean that the system's own wording had been passed on.
        EXPECT_NE(motivo, std::strerror(erro)) << erro;
        EXPECT_FALSE(motivo.empty()) << erro;
    }
    EXPECT_EQ(MotivoSistema(ENOSPC), "não há espaço no disco");
    // A number with no known error still gives a sentence, with the number in it.
    EXPECT_EQ(MotivoSistema(9999), "erro do sistema n.º 9999");
    EXPECT_EQ(MensagemDeErro(std::bad_alloc()), "Memória insuficiente.");
    // The reason comes from the error code, not from what(), whose text is the library's.
    // MotivoSistema returns it without a full stop; MensagemDeErro adds one.
    EXPECT_EQ(MensagemDeErro(std::system_error(std::make_error_code(std::errc::permission_denied))),
              "sem permissão de acesso.");
    // The text of an ordinary exception passes unchanged and gets no second full stop.
    EXPECT_EQ(MensagemDeErro(std::runtime_error("Já em português.")), "Já em português.");
}

TEST(Citar, QuotesPrintableTextExactlyAndEscapesTheRest) {
    // Escaping goes byte by byte: the control character U+009B is valid UTF-8 but comes out as its
    // two bytes, \xC2\x9B, and a lone \xE9, which is not valid UTF-8, as one. The default limit is
    // 40 characters, so 40 pass whole and 41 are cut to 40 with an ellipsis.
    const std::pair<std::string, std::string> casos[] = {
        {"", ""},
        {"Férias de Verão", "Férias de Verão"},
        {"8\x1b[31m", "8\\x1B[31m"},
        {"a\tb\x7f", "a\\x09b\\x7F"},
        {"c1:\xc2\x9b", "c1:\\xC2\\x9B"},
        {"caf\xe9", "caf\\xE9"},
        // Invisible format characters that reorder or hide what a terminal shows.
        {"a\u202Eb", "a\\xE2\\x80\\xAEb"},
        {"\u202A\u202C\u202D", "\\xE2\\x80\\xAA\\xE2\\x80\\xAC\\xE2\\x80\\xAD"},
        {"\u2066x\u2069", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},
        {"\u200Bz\u200F", "\\xE2\\x80\\x8Bz\\xE2\\x80\\x8F"},
        {"\uFEFFbom", "\\xEF\\xBB\\xBFbom"},
        // Their neighbours are ordinary text.
        {"\u2010\u2030\u206A", "\u2010\u2030\u206A"},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "…"},
        {std::string(20, 'x') + std::string(30, '\x1b'), std::string(20, 'x') +
                                                             [] {
                                                                 // The limit counts characters of the source, not of
                                                                 // the result: 20 letters leave room for 20 of the 30
                                                                 // escape characters, each written as four, so 100
                                                                 // characters come before the ellipsis. The loop is
                                                                 // needed because the string constructor repeats a
                                                                 // single character only.
                                                                 std::string s;
                                                                 for (int i = 0; i < 20; ++i)
                                                                     s += "\\x1B";
                                                                 return s;
                                                             }() +
                                                             "…"},
    };
    for (const auto& [texto, citado] : casos)
        EXPECT_EQ(Citar(texto), citado) << texto;
}
