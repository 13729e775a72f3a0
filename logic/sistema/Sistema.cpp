#include "logic/sistema/Sistema.h"

#include "logic/sistema/Formatar.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

namespace ombrix {

namespace {

// Closes a descriptor when it goes out of scope.
class TDescritor {
public:
    explicit TDescritor(int AFd) : FFd(AFd) {}
    ~TDescritor() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int Fd() const { return FFd; }
    // The descriptor handed over to another owner.
    int Soltar() { return std::exchange(FFd, -1); }
    // Closes now and reports the result: a deferred write error can surface here.
    int Fechar() {
        const int resultado = ::close(FFd);
        FFd = -1;
        return resultado;
    }

private:
    int FFd;
};

[[noreturn]] void FalharEscrita(const std::string& AFicheiro, const std::string& AMotivo) {
    throw EOmbrixSistema(Formatar("Não foi possível escrever \"%s\": %s.",
                                  Citar(AFicheiro, 200).c_str(), AMotivo.c_str()));
}

[[noreturn]] void FalharAbertura(const std::string& AFicheiro, const std::string& AMotivo) {
    throw EOmbrixSistema(Formatar("Não foi possível abrir \"%s\": %s.",
                                  Citar(AFicheiro, 200).c_str(), AMotivo.c_str()));
}

// Why a new file could not be made in a folder that exists: the folder is named, as it is the one
// to change. Other reasons (a full or read-only disk) are the system's own.
std::string MotivoPasta(const std::filesystem::path& APasta, int AErro) {
    struct stat info {};
    const bool pastaExiste = ::stat(APasta.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    const bool recusada = AErro == EACCES || AErro == EPERM || AErro == EOPNOTSUPP ||
                          (AErro == ENOENT && pastaExiste);
    if (!recusada || !pastaExiste)
        return MotivoSistema(AErro);
    return Formatar("a pasta \"%s\" não permite escrever", Citar(APasta.string(), 200).c_str());
}

std::string MotivoTipo(mode_t AModo) {
    return S_ISDIR(AModo) ? MotivoSistema(EISDIR) : "não é um ficheiro comum";
}

// A link in a sticky folder that others may write, owned neither by the folder's owner nor by
// this user, may have been planted there to make us write elsewhere: the kernel refuses to follow
// such links (fs.protected_symlinks), and we resolve links ourselves, so we refuse them too.
bool LigacaoPlantada(const std::filesystem::path& ALigacao, uid_t ADono) {
    const std::filesystem::path pasta =
        ALigacao.has_parent_path() ? ALigacao.parent_path() : std::filesystem::path(".");
    struct stat info {};
    if (::stat(pasta.c_str(), &info) != 0)
        return false;
    const bool partilhada = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    return partilhada && ADono != info.st_uid && ADono != ::geteuid();
}

// The file that a write to APath must replace: symbolic links followed, however many, to the
// final name, which may not exist yet (a new file, or a link to a file still to be made).
std::filesystem::path DestinoFinal(const std::string& AFicheiro) {
    namespace fs = std::filesystem;
    constexpr int MaximoLigacoes = 40; // the kernel's own limit before ELOOP
    fs::path caminho(AFicheiro);
    for (int i = 0; i <= MaximoLigacoes; ++i) {
        struct stat info {};
        if (::lstat(caminho.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return caminho;
        if (LigacaoPlantada(caminho, info.st_uid))
            FalharEscrita(AFicheiro, "é uma ligação simbólica de outro utilizador numa pasta "
                                     "partilhada");
        std::error_code erro;
        const fs::path alvo = fs::read_symlink(caminho, erro);
        if (erro)
            FalharEscrita(AFicheiro, MotivoSistema(erro.value()));
        caminho = alvo.is_absolute() ? alvo : caminho.parent_path() / alvo;
    }
    FalharEscrita(AFicheiro, MotivoSistema(ELOOP));
}

bool EscreverTudo(int AFd, std::string_view AConteudo) {
    while (!AConteudo.empty()) {
        const ssize_t escritos = ::write(AFd, AConteudo.data(), AConteudo.size());
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        AConteudo.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

// The permission bits a new file gets: 0666 less the process's umask.
mode_t ModoNovoFicheiro() {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

// The new content's file, in the target's folder. Where the file system allows it the file has
// no name until it is whole (O_TMPFILE), so that a crash while writing leaves nothing behind;
// elsewhere it is a hidden ".ombrix-XXXXXX" from the start.
class TTemporario {
public:
    explicit TTemporario(const std::filesystem::path& APasta) : FPasta(APasta) {
        FFd = ::open(APasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (FFd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return;
        FNome = (APasta / ".ombrix-XXXXXX").string();
        FFd = ::mkstemp(FNome.data());
        if (FFd < 0)
            FNome.clear();
    }
    ~TTemporario() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TTemporario(const TTemporario&) = delete;
    TTemporario& operator=(const TTemporario&) = delete;

    int Fd() const { return FFd; }
    const std::string& Nome() const { return FNome; }

    // Closes the whole file (a deferred write error can surface here) and gives it a name
    // beside the target, to be renamed over it. False with errno set on failure.
    bool Nomear() {
        if (FNome.empty()) {
            const std::string descritor = "/proc/self/fd/" + std::to_string(FFd);
            std::random_device aleatorio;
            for (int tentativa = 0; tentativa < 100; ++tentativa) {
                const std::string nome =
                    (FPasta / Formatar(".ombrix-%08x", static_cast<unsigned>(aleatorio())))
                        .string();
                if (::linkat(AT_FDCWD, descritor.c_str(), AT_FDCWD, nome.c_str(),
                             AT_SYMLINK_FOLLOW) == 0) {
                    FNome = nome;
                    break;
                }
                if (errno != EEXIST)
                    return false;
            }
            if (FNome.empty())
                return false;
        }
        const int resultado = ::close(FFd);
        FFd = -1;
        return resultado == 0;
    }

    // After a failure: a named file is removed; an unnamed one goes with its descriptor.
    void Apagar() {
        if (!FNome.empty())
            ::unlink(FNome.c_str());
    }

private:
    std::filesystem::path FPasta;
    std::string FNome;
    int FFd = -1;
};

// Gives the whole temporary file the target's name: over what is there, or only where nothing is
// (a file system without the kernel's no-replace rename gets a hard link, as exclusive). False with
// errno set.
bool Renomear(const std::string& ATemporario, const std::filesystem::path& ADestino,
              TSeExistir ASeExistir) {
    if (ASeExistir != seRecusar)
        return ::rename(ATemporario.c_str(), ADestino.c_str()) == 0;
    if (::renameat2(AT_FDCWD, ATemporario.c_str(), AT_FDCWD, ADestino.c_str(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(ATemporario.c_str(), ADestino.c_str()) != 0)
        return false;
    ::unlink(ATemporario.c_str());
    return true;
}

} // namespace

void EscreverFicheiroInteiro(const std::string& AFicheiro, std::string_view AConteudo,
                             TSeExistir ASeExistir) {
    namespace fs = std::filesystem;
    // A new file only: a link there is a name taken, never followed. The program's own files
    // replace the name itself.
    const fs::path destino =
        ASeExistir == seSubstituir ? DestinoFinal(AFicheiro) : fs::path(AFicheiro);

    struct stat existente {};
    bool existe = (ASeExistir == seSubstituir ? ::stat(destino.c_str(), &existente)
                                              : ::lstat(destino.c_str(), &existente)) == 0;
    if (!existe && errno != ENOENT)
        FalharEscrita(AFicheiro, MotivoSistema(errno));
    // A link where the program keeps its own file is replaced like a missing file, its target
    // untouched.
    if (existe && ASeExistir == seSubstituirNome && S_ISLNK(existente.st_mode))
        existe = false;
    if (existe && ASeExistir == seRecusar)
        FalharEscrita(AFicheiro, MotivoSistema(EEXIST));
    if (existe && !S_ISREG(existente.st_mode))
        FalharEscrita(AFicheiro, MotivoTipo(existente.st_mode));
    if (existe && ::access(destino.c_str(), W_OK) != 0)
        FalharEscrita(AFicheiro, MotivoSistema(errno));

    // Beside the target, so that the rename stays within one file system.
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    TTemporario temporario(pasta);
    auto falhar = [&](int AErro) {
        temporario.Apagar();
        FalharEscrita(AFicheiro, MotivoSistema(AErro));
    };
    if (temporario.Fd() < 0)
        FalharEscrita(AFicheiro, MotivoPasta(pasta, errno));

    const mode_t modo = existe ? existente.st_mode & 07777 : ModoNovoFicheiro();
    if (::fchmod(temporario.Fd(), modo) != 0)
        falhar(errno);
    // As root, replacing another user's file keeps it theirs; anyone else may not give a file
    // away (EPERM), and then it becomes theirs as any new file would.
    if (existe && (existente.st_uid != ::geteuid() || existente.st_gid != ::getegid()) &&
        ::fchown(temporario.Fd(), existente.st_uid, existente.st_gid) != 0 && errno != EPERM)
        falhar(errno);
    if (!EscreverTudo(temporario.Fd(), AConteudo))
        falhar(errno);
    if (::fsync(temporario.Fd()) != 0)
        falhar(errno);
    if (!temporario.Nomear())
        falhar(errno);
    if (!Renomear(temporario.Nome(), destino, ASeExistir))
        falhar(errno);
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    TDescritor dirFd(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.Fd() >= 0)
        ::fsync(dirFd.Fd());
}

std::string PorDeParte(const std::string& AFicheiro, const std::string& ASufixo) {
    for (int numero = 1;; ++numero) {
        // Appended piece by piece: GCC 12 at -O3 takes "." + a string for an overlapping copy.
        std::string aParte = AFicheiro + ASufixo;
        if (numero > 1) {
            aParte += '.';
            aParte += std::to_string(numero);
        }
        if (Renomear(AFicheiro, aParte, seRecusar))
            return aParte;
        if (errno != EEXIST)
            FalharEscrita(AFicheiro, MotivoSistema(errno));
    }
}

std::unique_ptr<TTrinco> TTrinco::Tomar(const std::string& AFicheiro, bool AEsperar) {
    TDescritor fd(::open(AFicheiro.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Fd() < 0)
        FalharAbertura(AFicheiro, MotivoSistema(errno));
    while (::flock(fd.Fd(), LOCK_EX | (AEsperar ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK)
            return nullptr;
        if (errno != EINTR)
            FalharAbertura(AFicheiro, MotivoSistema(errno));
    }
    return std::unique_ptr<TTrinco>(new TTrinco(fd.Soltar()));
}

TTrinco::~TTrinco() {
    ::close(FFd); // drops the lock
}

bool MesmoFicheiro(const std::string& AUm, const std::string& AOutro) {
    struct stat um {};
    struct stat outro {};
    return ::stat(AUm.c_str(), &um) == 0 && ::stat(AOutro.c_str(), &outro) == 0 &&
           um.st_dev == outro.st_dev && um.st_ino == outro.st_ino;
}

namespace {

std::string DemasiadoGrande(const char* AQue, std::size_t ALimite) {
    return ALimite >= 1024 * 1024
               ? Formatar("%s é demasiado grande (mais de %zu MiB)", AQue, ALimite / (1024 * 1024))
               : Formatar("%s é demasiado grande (mais de %zu bytes)", AQue, ALimite);
}

// Reads to the end in pieces, at most one byte past the bound to notice: the size can change
// while reading, and pipes and some files report none.
std::string LerAteAoLimite(int AFd, const std::string& ANome, std::size_t ALimite,
                           const std::string& ADemasiadoGrande) {
    std::string bytes;
    char pedaco[64 * 1024];
    while (bytes.size() <= ALimite) {
        const std::size_t pedir = std::min(sizeof pedaco, ALimite + 1 - bytes.size());
        const ssize_t n = ::read(AFd, pedaco, pedir);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EOmbrixSistema(Formatar("Não foi possível ler \"%s\": %s.",
                                          Citar(ANome, 200).c_str(), MotivoSistema(errno).c_str()));
        if (n == 0)
            break;
        bytes.append(pedaco, static_cast<std::size_t>(n));
    }
    if (bytes.size() > ALimite)
        FalharAbertura(ANome, ADemasiadoGrande);
    return bytes;
}

} // namespace

std::string LerFicheiroLimitado(const std::string& AFicheiro, std::size_t ALimite) {
    return LerFicheiroLimitado(AFicheiro, [ALimite](std::string_view) { return ALimite; });
}

std::string
LerFicheiroLimitado(const std::string& AFicheiro,
                    const std::function<std::size_t(std::string_view)>& ALimiteDoInicio) {
    // O_NONBLOCK: opening a FIFO without a writer, or a device, must not wait.
    TDescritor fd(::open(AFicheiro.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Fd() < 0)
        FalharAbertura(AFicheiro, MotivoSistema(errno));
    struct stat info {};
    if (::fstat(fd.Fd(), &info) != 0)
        FalharAbertura(AFicheiro, MotivoSistema(errno));
    if (!S_ISREG(info.st_mode))
        FalharAbertura(AFicheiro, MotivoTipo(info.st_mode));
    char inicio[64];
    ssize_t lidos = 0;
    do
        lidos = ::pread(fd.Fd(), inicio, sizeof inicio, 0);
    while (lidos < 0 && errno == EINTR);
    if (lidos < 0)
        throw EOmbrixSistema(Formatar("Não foi possível ler \"%s\": %s.",
                                      Citar(AFicheiro, 200).c_str(), MotivoSistema(errno).c_str()));
    const std::size_t limite = ALimiteDoInicio({inicio, static_cast<std::size_t>(lidos)});
    const std::string demasiadoGrande = DemasiadoGrande("o ficheiro", limite);
    if (static_cast<std::uintmax_t>(info.st_size) > limite)
        FalharAbertura(AFicheiro, demasiadoGrande);
    return LerAteAoLimite(fd.Fd(), AFicheiro, limite, demasiadoGrande);
}

std::string MotivoFicheiroProprio(const std::string& AFicheiro, std::size_t ALimite) {
    struct stat info {};
    if (::lstat(AFicheiro.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : MotivoSistema(errno);
    if (S_ISLNK(info.st_mode))
        return "é uma ligação simbólica";
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? MotivoSistema(EISDIR) : "não é um ficheiro comum";
    if (static_cast<std::uintmax_t>(info.st_size) > ALimite)
        return DemasiadoGrande("o ficheiro", ALimite);
    return {};
}

void RecusarDemasiadoGrande(const std::string& AFicheiro, std::size_t ALimite) {
    if (AFicheiro == "-")
        FalharAbertura("entrada padrão", DemasiadoGrande("a entrada", ALimite));
    FalharAbertura(AFicheiro, DemasiadoGrande("o ficheiro", ALimite));
}

std::string LerEntradaPadraoLimitada(std::size_t ALimite) {
    return LerAteAoLimite(STDIN_FILENO, "entrada padrão", ALimite,
                          DemasiadoGrande("a entrada", ALimite));
}

void OcuparDescritoresFechados() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor: this one, as the lower ones are open.
        const int aberto = ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (aberto >= 0 && aberto != fd) {
            ::dup2(aberto, fd);
            ::close(aberto);
        }
    }
}

void IgnorarSinalTamanhoFicheiro() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace ombrix
