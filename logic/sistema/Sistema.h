// The program's contact with the file system: whole-or-nothing writing, bounded reading that
// never blocks, and the system's error codes as Portuguese reasons for the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix {

// A file operation the system refused; the message is Portuguese and names the file.
class EOmbrixSistema : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason for a system error code, in Portuguese, without a final full stop. Every code has
// one: codes a user is unlikely to meet get a generic reason with their number.
std::string MotivoSistema(int AErro);

// The message of an exception for the user: a Portuguese reason for the library's own
// exceptions (memory exhausted, file-system errors), the message itself otherwise.
std::string MensagemDeErro(const std::exception& AErro);

// What a write does to a file that is already there: replace it, or leave it and fail; or, for
// the program's own files, replace whatever has the name, a symbolic link included, which is
// never followed (a link there would otherwise make us write over the file it names).
enum TSeExistir : std::uint8_t { seSubstituir, seRecusar, seSubstituirNome };

// Replaces AFicheiro's content with AConteudo, or leaves it byte-identical. The bytes go to a
// temporary file in the target's folder (unnamed until whole where the file system allows it),
// are flushed to the disk and renamed over the target, which keeps its permission bits. A
// symbolic link is followed: the linked file is replaced and the link stays; but not another
// user's link in a shared sticky folder such as /tmp, as the kernel does not follow it either. A
// target that exists and is not a regular file, or that the user may not write, is refused.
// With seRecusar the file is created only where no name (not even a link) is: two writers never
// replace each other's file. Raises EOmbrixSistema.
void EscreverFicheiroInteiro(const std::string& AFicheiro, std::string_view AConteudo,
                             TSeExistir ASeExistir = seSubstituir);

// Renames AFicheiro to AFicheiro + ASufixo, or with ".2", ".3"… after it where that name is
// taken, and returns the new name: a file kept aside, never replacing another. Raises
// EOmbrixSistema.
std::string PorDeParte(const std::string& AFicheiro, const std::string& ASufixo);

// An advisory lock on a file, held while the object lives and by no other holder, in this process
// or another; the kernel drops it when the process ends, however it ends.
class TTrinco {
public:
    // The lock of AFicheiro (made when missing, never through a link), or nothing when another
    // holds it; AEsperar waits until it is free instead. Raises EOmbrixSistema.
    static std::unique_ptr<TTrinco> Tomar(const std::string& AFicheiro, bool AEsperar);
    ~TTrinco();
    TTrinco(const TTrinco&) = delete;
    TTrinco& operator=(const TTrinco&) = delete;

private:
    explicit TTrinco(int AFd) : FFd(AFd) {}
    int FFd;
};

// Whether two names reach the same file, however spelled and through whatever links (the same
// device and inode); false when either cannot be reached.
bool MesmoFicheiro(const std::string& AUm, const std::string& AOutro);

// The whole content of a regular file of at most ALimite bytes. What is not a regular file
// (a FIFO, a device, a folder) is refused without blocking. Raises EOmbrixSistema.
std::string LerFicheiroLimitado(const std::string& AFicheiro, std::size_t ALimite);
// The same for a file whose bound depends on what it is: ALimiteDoInicio is given its first bytes
// (up to 64) and returns the bound.
std::string
LerFicheiroLimitado(const std::string& AFicheiro,
                    const std::function<std::size_t(std::string_view)>& ALimiteDoInicio);

// Why the program's own file at AFicheiro cannot be read as it stands: not a regular file, or more
// than ALimite bytes; empty when it can be, or when nothing is there. A symbolic link is named as
// one, never followed. Never blocks.
std::string MotivoFicheiroProprio(const std::string& AFicheiro, std::size_t ALimite);

// Standard input to its end, refused past ALimite bytes.
std::string LerEntradaPadraoLimitada(std::size_t ALimite);

// Raises what LerFicheiroLimitado raises for a file (or, as "-", standard input) over ALimite
// bytes: for content read under a larger bound and then found to be of a kind that has a smaller
// one.
[[noreturn]] void RecusarDemasiadoGrande(const std::string& AFicheiro, std::size_t ALimite);

// A file over this size cannot be a game or a grid of numbers.
inline constexpr std::size_t LimiteFicheiroTexto = 1024 * 1024;

// Standard descriptors closed at start-up are taken by /dev/null, so that no file the program opens
// lands on them and gets its output; standard output is taken read-only, so that writing to it
// still fails (EBADF), as it would have. Both programs call this at start-up.
void OcuparDescritoresFechados();

// A file-size limit ends a process with SIGXFSZ unless the signal is ignored; ignored, the write
// fails with EFBIG and is reported like any other. Both programs call this at start-up.
void IgnorarSinalTamanhoFicheiro();

} // namespace ombrix
