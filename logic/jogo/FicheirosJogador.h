// The files the program keeps for the player in its data folder: the game in progress, held by
// one session at a time (a lock, dropped by the kernel when the program ends however it ends), and
// the record of solved games, added to as it stands on disk so that two sessions never write one
// over the other's. A record that cannot be read is set aside, never written over.
#pragma once

#include "logic/jogo/Estatisticas.h"
#include "logic/sistema/Sistema.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// Years of play fit many times over; a file past it cannot be a record.
inline constexpr std::size_t LimiteEstatisticas = 64 * 1024 * 1024;

class TFicheirosJogador {
public:
    // APasta: the folder's path as bytes, made when first written to.
    explicit TFicheirosJogador(std::string APasta);
    ~TFicheirosJogador();

    std::string EmCurso() const { return FPasta + "/jogo-em-curso.obx"; }
    std::string Estatisticas() const { return FPasta + "/estatisticas.txt"; }

    // Takes the game in progress for this session: false when another session holds it. Raises
    // EOmbrixSistema when the folder or the lock cannot be made.
    bool TomarEmCurso();
    // Lets it go: this session will neither write nor remove it again.
    void LargarEmCurso() { FTrinco.reset(); }
    bool DonoDoEmCurso() const { return FTrinco != nullptr; }
    // The game in progress as text, or nothing when there is none. Raises EOmbrixSistema when it
    // cannot be read.
    std::optional<std::string> LerEmCurso() const;
    // Only while held; the name is replaced, never written through. Raises EOmbrixSistema.
    void GuardarEmCurso(std::string_view ATexto) const;
    void ApagarEmCurso() const;

    // The record as it is on disk: empty when there is none; a record that cannot be read is
    // renamed aside and AAvisos says so.
    TEstatisticas LerEstatisticas(std::vector<std::string>& AAvisos) const;
    // Adds one solved game to the record on disk (read, add, write whole, under a lock) and
    // returns the record now there. Raises EOmbrixSistema when it cannot be written.
    TEstatisticas JuntarPartida(const TPartidaResolvida& APartida,
                                std::vector<std::string>& AAvisos) const;

private:
    void CriarPasta() const;

    std::string FPasta;
    std::unique_ptr<TTrinco> FTrinco;
};

} // namespace ombrix
