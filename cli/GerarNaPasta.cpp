/*
 * Generates a batch of games and writes each to its own file, stopping at the first trouble with a
 * message and a count. TPasta ties game numbers to file names in both directions, so the folder
 * can be searched for clashes before any game is made. GerarEmMassa then drives the work through
 * two callbacks: one stores a game and reports it, the other asks whether a signal has arrived.
 * The count of written games is shared with the code after the run, which builds its messages from
 * it.
 */
#include "cli/GerarNaPasta.h"

#include "cli/JsonOmbrix.h"
#include "cli/Saida.h"
#include "cli/SinaisParagem.h"
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/geracao/GeracaoEmMassa.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"

#include <charconv>
#include <filesystem>
#include <iostream>

namespace ombrix {

namespace {

namespace fs = std::filesystem;

// Numbers are padded with zeros to the width of the quantity, so the names sort in numeric order:
// a run of 200 starts at puzzle-001.obx.
class TPasta {
public:
    explicit TPasta(const TPedidoPasta& APedido)
        : FPasta(APedido.Pasta), FQuantidade(APedido.Quantidade),
          FLargura(static_cast<int>(std::to_string(APedido.Quantidade).size())) {}

    std::string Nome(std::int32_t ANumero) const {
        return (FPasta / Formatar("puzzle-%0*d.obx", FLargura, ANumero)).string();
    }

    // The game of the run already in the folder with the lowest k, or 0. One pass over the
    // folder rather than a look-up for each of up to a million names.
    std::int32_t PrimeiroExistente() const {
        std::int32_t primeiro = 0;
        // The iterator promises no order, so the lowest number is known only after the last entry.
        // A folder that can't be read throws, and GerarNaPasta turns that into a message.
        for (const fs::directory_entry& entrada : fs::directory_iterator(FPasta)) {
            const std::int32_t k = NumeroDe(entrada.path().filename().string());
            if (k > 0 && (primeiro == 0 || k < primeiro))
                primeiro = k;
        }
        return primeiro;
    }

private:
    // k when the name is this run's puzzle-<k>.obx, 0 otherwise.
    std::int32_t NumeroDe(const std::string& ANome) const {
        constexpr std::string_view Prefixo = "puzzle-";
        constexpr std::string_view Sufixo = ".obx";
        // The exact length is checked first, which guarantees that the FLargura characters read
        // below lie between prefix and suffix.
        if (ANome.size() != Prefixo.size() + static_cast<std::size_t>(FLargura) + Sufixo.size() ||
            !ANome.starts_with(Prefixo) || !ANome.ends_with(Sufixo))
            return 0;
        std::int32_t k = 0;
        const char* inicio = ANome.data() + Prefixo.size();
        const char* fim = inicio + FLargura;
        const auto [lido, erro] = std::from_chars(inicio, fim, k);
        // All the characters must be digits of a number within the run. For a quantity of 200,
        // puzzle-007.obx gives 7, puzzle-201.obx gives 0 because it is out of range, and
        // puzzle-7.obx was already turned away by its length.
        return erro == std::errc{} && lido == fim && k >= 1 && k <= FQuantidade ? k : 0;
    }

    fs::path FPasta;
    std::int32_t FQuantidade;
    int FLargura;
};

void Dizer(const std::string& ALinha) {
    std::cerr << ALinha << '\n';
}

std::string Gravados(std::int32_t AGravados, std::int32_t AQuantidade) {
    return Formatar("%d de %s", AGravados,
                    Contagem(AQuantidade, "puzzle gravado", "puzzles gravados").c_str());
}

} // namespace

int GerarNaPasta(const TPedidoPasta& APedido) {
    const TPasta pasta(APedido);
    if (!APedido.Substituir) {
        try {
            if (const std::int32_t k = pasta.PrimeiroExistente(); k > 0) {
                Dizer(Formatar("Não foi possível escrever \"%s\": o ficheiro já existe (com "
                               "--substituir, os jogos da pasta são substituídos).",
                               Citar(pasta.Nome(k), 200).c_str()));
                return 1;
            }
        } catch (const std::exception& e) {
            Dizer(Formatar("Não foi possível ler a pasta \"%s\": %s", Citar(APedido.Pasta).c_str(),
                           MensagemDeErro(e).c_str()));
            return 1;
        }
    }
    // Named so that it lives until the function returns, past the last use of Recebido().
    const TSinaisParagem sinais;
    // The rule goes along with each write as well, because a file can appear after the folder was
    // searched.
    const TSeExistir seExistir = APedido.Substituir ? seSubstituir : seRecusar;
    std::int32_t gravados = 0;
    TFimMassa fim = fmCompleta;
    try {
        fim = GerarEmMassa(
            APedido.Tamanho, APedido.Nivel, APedido.Semente, APedido.Quantidade, APedido.Fios,
            [&](TJogoGerado& AJogo) {
                const std::string ficheiro = pasta.Nome(AJogo.Numero);
                EscreverFicheiroInteiro(ficheiro,
                                        TextoFicheiroObx(*AJogo.Board, AJogo.Resultado.Dificuldade),
                                        seExistir);
                // The order matters: a write that throws leaves the game uncounted and without a
                // JSON line, while a failure of standard output comes after the file is already
                // counted.
                ++gravados;
                EscreverSaida(TJson(AJogo.Resultado).dump() + '\n');
                return true;
            },
            [] { return TSinaisParagem::Recebido() != 0; });
    } catch (const std::exception& e) {
        Dizer(MensagemDeErro(e));
        // An exception joins the ordinary ending below, so the count is still reported.
        fim = fmRecusado;
    }
    switch (fim) {
    case fmCompleta:
        return 0;
    case fmInterrompida:
        Dizer("Interrompido: " + Gravados(gravados, APedido.Quantidade) + ".");
        // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
        return 128 + TSinaisParagem::Recebido();
    case fmSemPuzzle:
        // Game k uses seed Semente + k - 1, so the count alone identifies the one that failed:
        // from seed 100 with 4 written, it is puzzle 5 with seed 104. This holds because games are
        // written in order without gaps.
        Dizer(Formatar("O puzzle %d (semente %llu) não foi encontrado: o gerador esgotou as "
                       "tentativas.",
                       gravados + 1,
                       static_cast<unsigned long long>(APedido.Semente +
                                                       static_cast<std::uint64_t>(gravados))));
        break;
    case fmRecusado:
        break;
    }
    Dizer("A geração parou: " + Gravados(gravados, APedido.Quantidade) + ".");
    return 1;
}

} // namespace ombrix
