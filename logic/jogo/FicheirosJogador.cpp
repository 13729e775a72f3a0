/*
 * Looks after two files in the player's folder under two different locks. The game in progress is
 * tied to FTrinco, held from TomarEmCurso until it is let go, and without it saving and removing
 * do nothing. The statistics take their lock for one call at a time, so each read, or read and
 * rewrite, is a single turn. A record that fails to read is renamed before a new one can take its
 * place.
 */
#include "logic/jogo/FicheirosJogador.h"

#include "logic/sistema/Formatar.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace ombrix {

TFicheirosJogador::TFicheirosJogador(std::string APasta) : FPasta(std::move(APasta)) {}

TFicheirosJogador::~TFicheirosJogador() = default;

void TFicheirosJogador::CriarPasta() const {
    std::error_code erro;
    std::filesystem::create_directories(FPasta, erro);
    if (erro)
        throw EOmbrixSistema(Formatar("Não foi possível criar a pasta \"%s\": %s.",
                                      Citar(FPasta, 200).c_str(),
                                      MotivoSistema(erro.value()).c_str()));
}

bool TFicheirosJogador::TomarEmCurso() {
    // A second call in the same session succeeds at once and does not try to take a lock it
    // already holds.
    if (FTrinco)
        return true;
    CriarPasta();
    FTrinco = TTrinco::Tomar(FPasta + "/jogo-em-curso.trinco", false);
    return FTrinco != nullptr;
}

std::optional<std::string> TFicheirosJogador::LerEmCurso() const {
    std::error_code erro;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // present and goes on to the reader, not as "no game".
    if (!std::filesystem::exists(std::filesystem::symlink_status(EmCurso(), erro)))
        return std::nullopt;
    return LerFicheiroLimitado(EmCurso(), LimiteFicheiroTexto);
}

void TFicheirosJogador::GuardarEmCurso(std::string_view ATexto) const {
    // Returns silently when the game is not held: a caller that must know whether it was saved has
    // to ask DonoDoEmCurso.
    if (!FTrinco)
        return;
    CriarPasta();
    EscreverFicheiroInteiro(EmCurso(), ATexto, seSubstituirNome);
}

void TFicheirosJogador::ApagarEmCurso() const {
    if (!FTrinco)
        return;
    std::error_code erro;
    // The error is dropped on purpose of the overload used: a file already gone or one that cannot
    // be removed raises nothing here.
    std::filesystem::remove(EmCurso(), erro);
}

namespace {

// The record on disk, the caller holding the record's lock.
TEstatisticas LerOuPorDeParte(const std::string& AFicheiro, std::vector<std::string>& AAvisos) {
    std::error_code erro;
    if (!std::filesystem::exists(std::filesystem::symlink_status(AFicheiro, erro)))
        return {};
    try {
        // A file that cannot be read, one past the limit and one with a damaged line all end in
        // the handler below.
        return TEstatisticas::Ler(LerFicheiroLimitado(AFicheiro, LimiteEstatisticas));
    } catch (const std::exception& e) {
        // Never written over: a new record starts beside it, and the player is told where it is.
        std::string aParte;
        try {
            aParte = PorDeParte(AFicheiro, ".danificado");
        } catch (const std::exception& f) {
            // Raising here keeps JuntarPartida from reaching its write, which would replace the
            // record that could not be moved.
            throw EOmbrixSistema(
                Formatar("As estatísticas não se leem (%s) nem se podem pôr de parte: %s",
                         MensagemDeErro(e).c_str(), MensagemDeErro(f).c_str()));
        }
        AAvisos.push_back(
            Formatar("As estatísticas não se liam e foram postas de parte, em \"%s\"; começam "
                     "de novo.",
                     Citar(aParte, 200).c_str()));
        // Two notices for one event: first where the old record went, then why it did not read.
        AAvisos.push_back(MensagemDeErro(e));
        return {};
    }
}

} // namespace

TEstatisticas TFicheirosJogador::LerEstatisticas(std::vector<std::string>& AAvisos) const {
    CriarPasta();
    // Taken even to read, since reading may rename the file. The named variable holds the lock
    // until the function returns.
    const auto trinco = TTrinco::Tomar(FPasta + "/estatisticas.trinco", true);
    return LerOuPorDeParte(Estatisticas(), AAvisos);
}

TEstatisticas TFicheirosJogador::JuntarPartida(const TPartidaResolvida& APartida,
                                               std::vector<std::string>& AAvisos) const {
    CriarPasta();
    const auto trinco = TTrinco::Tomar(FPasta + "/estatisticas.trinco", true);
    // Read again from disk under the lock, not from a copy in memory, so games another session
    // added in the meantime are kept. The lock must span the read and the write.
    TEstatisticas estatisticas = LerOuPorDeParte(Estatisticas(), AAvisos);
    estatisticas.Juntar(APartida);
    EscreverFicheiroInteiro(Estatisticas(), estatisticas.Texto(), seSubstituirNome);
    return estatisticas;
}

} // namespace ombrix
