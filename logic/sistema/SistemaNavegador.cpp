// The file system as a web page has it: none reachable by a path. The page keeps the game in
// progress and the record in the browser's storage, and opens and saves games as text it hands to
// the session; any call that would reach a file by its path is refused with a reason.
#include "logic/sistema/Sistema.h"

#include "logic/sistema/Formatar.h"

namespace ombrix {

namespace {

[[noreturn]] void SemFicheiros(const std::string& AFicheiro) {
    throw EOmbrixSistema(Formatar("Não foi possível abrir \"%s\": no navegador não há ficheiros "
                                  "com caminho.",
                                  Citar(AFicheiro, 200).c_str()));
}

} // namespace

void EscreverFicheiroInteiro(const std::string& AFicheiro, std::string_view, TSeExistir) {
    SemFicheiros(AFicheiro);
}

std::string PorDeParte(const std::string& AFicheiro, const std::string&) {
    SemFicheiros(AFicheiro);
}

std::unique_ptr<TTrinco> TTrinco::Tomar(const std::string& AFicheiro, bool) {
    SemFicheiros(AFicheiro);
}

TTrinco::~TTrinco() = default;

bool MesmoFicheiro(const std::string&, const std::string&) {
    return false;
}

std::string LerFicheiroLimitado(const std::string& AFicheiro, std::size_t) {
    SemFicheiros(AFicheiro);
}

std::string LerFicheiroLimitado(const std::string& AFicheiro,
                                const std::function<std::size_t(std::string_view)>&) {
    SemFicheiros(AFicheiro);
}

std::string MotivoFicheiroProprio(const std::string&, std::size_t) {
    return {};
}

std::string LerEntradaPadraoLimitada(std::size_t) {
    SemFicheiros("-");
}

void RecusarDemasiadoGrande(const std::string& AFicheiro, std::size_t) {
    SemFicheiros(AFicheiro);
}

void OcuparDescritoresFechados() {}

void IgnorarSinalTamanhoFicheiro() {}

} // namespace ombrix
