#include "foto/ImportarFoto.h"

#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

#include <algorithm>

namespace ombrix {

namespace {

// The unsure cells named, the first few of them.
std::string NomesInseguras(const TFotoLida& AFoto) {
    constexpr std::size_t Nomeadas = 8;
    const std::vector<std::int32_t> inseguras = AFoto.Inseguras();
    std::string nomes;
    for (std::size_t i = 0; i < std::min(inseguras.size(), Nomeadas); ++i)
        nomes += (i ? "; " : "") +
                 NomeCelula(inseguras[i] / AFoto.Tamanho, inseguras[i] % AFoto.Tamanho);
    if (inseguras.size() > Nomeadas)
        nomes += "; …";
    return nomes;
}

} // namespace

std::string TFotoImportada::Motivo() const {
    if (!Foto.Lida())
        return Foto.Motivo;
    const std::size_t inseguras = Foto.Inseguras().size();
    if (inseguras > 0)
        return Formatar("A leitura da imagem não é segura em %s: %s.",
                        Contagem(static_cast<long long>(inseguras), "casa", "casas").c_str(),
                        NomesInseguras(Foto).c_str());
    return Importacao.Motivo();
}

TFotoImportada ImportarFoto(std::string_view ABytes) {
    TFotoImportada importada;
    importada.Foto = LerFoto(ABytes);
    if (!importada.Foto.Lida())
        return importada;
    const auto numeros = importada.Foto.Numeros();
    importada.Contada = std::all_of(
        importada.Foto.Celulas.begin(), importada.Foto.Celulas.end(),
        [&](const TCelulaLida& c) { return c.Valor >= 1 && c.Valor <= importada.Foto.Tamanho; });
    if (importada.Contada)
        importada.Importacao = Importar(*numeros);
    return importada;
}

} // namespace ombrix
