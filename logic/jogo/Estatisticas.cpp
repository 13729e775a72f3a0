/*
 * Keeps the solved games in memory, sums them up for one size and level, and turns them into text
 * and back. Texto and Ler must agree on the header and on the order of the fields. Ler takes all
 * of the text or raises, so a caller never gets half a record.
 */
#include "logic/jogo/Estatisticas.h"

#include "logic/ficheiros/FicheiroObx.h"
#include "logic/jogo/FicheiroJogo.h"

#include <algorithm>
#include <sstream>

namespace ombrix {

namespace {
constexpr std::string_view Cabecalho = "OMBRIX-ESTATISTICAS 1";
}

TResumoEstatisticas TEstatisticas::Resumo(std::int32_t ATamanho, TOmbrixDificuldade ANivel) const {
    TResumoEstatisticas resumo;
    std::vector<std::int64_t> tempos;
    for (const TPartidaResolvida& p : FPartidas) {
        // Size and level must both match; games of other kinds count towards nothing in this
        // summary.
        if (p.Tamanho != ATamanho || p.Nivel != ANivel)
            continue;
        ++resumo.Resolvidos;
        resumo.SemAjuda += p.Dicas == 0 && !p.SolucaoVista;
        tempos.push_back(p.Milissegundos);
    }
    // Leaves the times at -1, and keeps front() and the median's indexes below away from an empty
    // vector.
    if (tempos.empty())
        return resumo;
    std::sort(tempos.begin(), tempos.end());
    resumo.MelhorMs = tempos.front();
    const std::size_t meio = tempos.size() / 2;
    // An odd count takes the middle time, an even one the mean of the middle two: 10, 20, 40, 50
    // gives (20 + 40) / 2 = 30.
    resumo.MedianaMs = tempos.size() % 2 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
    return resumo;
}

std::string TEstatisticas::Texto() const {
    std::string texto(Cabecalho);
    texto += '\n';
    for (const TPartidaResolvida& p : FPartidas)
        texto += std::to_string(p.Tamanho) + ' ' + std::to_string(p.Nivel) + ' ' +
                 std::to_string(p.Milissegundos) + ' ' + std::to_string(p.Dicas) + ' ' +
                 (p.SolucaoVista ? '1' : '0') + '\n';
    return texto;
}

TEstatisticas TEstatisticas::Ler(std::string_view ATexto) {
    std::istringstream linhas{std::string(ATexto)};
    std::string linha;
    if (!std::getline(linhas, linha) || linha != Cabecalho)
        throw EOmbrixFicheiro("As estatísticas não têm o cabeçalho esperado.");
    TEstatisticas estatisticas;
    while (std::getline(linhas, linha)) {
        if (linha.empty())
            continue;
        std::istringstream campos(linha);
        TPartidaResolvida p;
        // Level and flag are read as plain ints so that their range is checked before they become
        // an enum and a bool.
        int nivel = -1;
        std::int64_t dicas = -1;
        int solucao = -1;
        std::string resto;
        // Exactly five fields: a sixth one, caught by resto, condemns the line as much as a
        // missing one.
        if (!(campos >> p.Tamanho >> nivel >> p.Milissegundos >> dicas >> solucao) ||
            (campos >> resto) || p.Tamanho < TamanhoMinimo || p.Tamanho > TamanhoMaximo ||
            nivel < 0 || nivel >= static_cast<int>(NumeroNiveis) || p.Milissegundos < 0 ||
            dicas < 0 || (solucao != 0 && solucao != 1))
            throw EOmbrixFicheiro("As estatísticas têm uma linha danificada.");
        p.Milissegundos = std::min(p.Milissegundos, TempoMaximoJogo);
        // Capped while still 64 bits wide, so the narrowing cannot change the value.
        p.Dicas = static_cast<std::int32_t>(std::min<std::int64_t>(dicas, DicasMaximas));
        p.Nivel = static_cast<TOmbrixDificuldade>(nivel);
        p.SolucaoVista = solucao == 1;
        estatisticas.Juntar(p);
    }
    return estatisticas;
}

} // namespace ombrix
