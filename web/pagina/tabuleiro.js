// The board as an ARIA grid: cells named as the desktop window names them, one of them in the tab
// order (arrows move it); a tap or a click paints black, a long press or a right click marks
// white, a drag paints every cell it passes; Space and "." do the same from the keyboard.
const ASPECTOS = ['', 'errada', 'dica', 'relacionada', 'conflito'];
const PALAVRAS_ASPECTO = ['', ', errada', ', dica', ', justifica a dica', ', quebra uma regra'];
const PRESSAO_LONGA_MS = 450;

export class Tabuleiro {
  // accoes: { alternar(r, c), marcar(r, c), comecarTraco(), pintar(r, c, preta), acabarTraco(),
  // podeMudar() }
  // anuncio: a live region where a cell changed from the keyboard says its new state.
  constructor(elemento, accoes, anuncio) {
    this.elemento = elemento;
    this.anuncio = anuncio;
    this.porAnunciar = -1;
    this.accoes = accoes;
    this.n = 0;
    this.celulas = [];
    this.valores = [];
    this.actual = { r: 0, c: 0 };
    this.gesto = null;
    elemento.addEventListener('pointerdown', (e) => this.premir(e));
    elemento.addEventListener('pointermove', (e) => this.mover(e));
    elemento.addEventListener('pointerup', (e) => this.largar(e));
    elemento.addEventListener('pointercancel', () => this.cancelarGesto());
    elemento.addEventListener('contextmenu', (e) => e.preventDefault());
    elemento.addEventListener('keydown', (e) => this.tecla(e));
  }

  // Draws the view the session gives: per cell [number, black, marked, look].
  mostrar(vista) {
    const n = vista.tamanho;
    if (n !== this.n) this.construir(n);
    const v = vista.celulas;
    for (let i = 0; i < n * n; ++i) {
      const [valor, preta, marcada, aspecto] = [v[4 * i], v[4 * i + 1], v[4 * i + 2], v[4 * i + 3]];
      const celula = this.celulas[i];
      const chave = `${valor}|${preta}|${marcada}|${aspecto}`;
      if (this.valores[i] === chave) continue;
      this.valores[i] = chave;
      celula.className = 'celula' + (preta ? ' preta' : '') + (marcada ? ' marcada' : '') +
        (ASPECTOS[aspecto] ? ' ' + ASPECTOS[aspecto] : '');
      const r = Math.floor(i / n), c = i % n;
      const descricao = `linha ${r + 1}, coluna ${c + 1}: ${valor}, ` +
        (preta ? 'preta' : 'branca') + (marcada ? ', marcada' : '') + PALAVRAS_ASPECTO[aspecto];
      // A screen reader reads a grid's cell by its text: the number shown is hidden from it, and
      // the cell's whole description is its text, out of sight.
      celula.firstChild.textContent = valor > 0 ? String(valor) : '';
      celula.lastChild.textContent = descricao;
      celula.setAttribute('aria-label', descricao);
    }
    // A screen reader does not say a change of the focused cell's text by itself.
    if (this.porAnunciar >= 0 && this.porAnunciar < n * n)
      this.anuncio.textContent = this.celulas[this.porAnunciar].lastChild.textContent;
    this.porAnunciar = -1;
    this.elemento.classList.toggle('solucao-visivel', vista.solucaoVisivel);
    this.elemento.setAttribute('aria-readonly', String(vista.solucaoVisivel));
  }

  construir(n) {
    this.n = n;
    this.elemento.replaceChildren();
    this.elemento.style.setProperty('--n', n);
    this.elemento.setAttribute('aria-rowcount', n);
    this.elemento.setAttribute('aria-colcount', n);
    this.celulas = [];
    this.valores = [];
    for (let r = 0; r < n; ++r) {
      const linha = document.createElement('div');
      linha.setAttribute('role', 'row');
      for (let c = 0; c < n; ++c) {
        const celula = document.createElement('div');
        celula.setAttribute('role', 'gridcell');
        celula.dataset.r = r;
        celula.dataset.c = c;
        celula.tabIndex = -1;
        const numero = document.createElement('span');
        numero.setAttribute('aria-hidden', 'true');
        const descricao = document.createElement('span');
        descricao.className = 'so-leitor';
        celula.append(numero, descricao);
        linha.append(celula);
        this.celulas.push(celula);
      }
      this.elemento.append(linha);
    }
    this.actual = { r: 0, c: 0 };
    this.celulas[0].tabIndex = 0;
  }

  focar(r, c, mover = true) {
    const antes = this.celulas[this.actual.r * this.n + this.actual.c];
    if (antes) antes.tabIndex = -1;
    this.actual = { r, c };
    const celula = this.celulas[r * this.n + c];
    celula.tabIndex = 0;
    if (mover) celula.focus();
  }

  celulaDe(e) {
    const alvo = document.elementFromPoint(e.clientX, e.clientY)?.closest('[role="gridcell"]');
    if (!alvo || !this.elemento.contains(alvo)) return null;
    return { r: Number(alvo.dataset.r), c: Number(alvo.dataset.c) };
  }

  premir(e) {
    const celula = this.celulaDe(e);
    if (!celula || !this.accoes.podeMudar()) return;
    e.preventDefault();
    this.focar(celula.r, celula.c);
    if (e.button === 2) {
      this.accoes.marcar(celula.r, celula.c);
      return;
    }
    if (e.button !== 0) return;
    this.elemento.setPointerCapture(e.pointerId);
    this.gesto = { inicio: celula, ultima: celula, traco: null, longa: false };
    this.gesto.temporizador = setTimeout(() => {
      if (!this.gesto || this.gesto.traco) return;
      this.gesto.longa = true;
      this.accoes.marcar(celula.r, celula.c);
    }, PRESSAO_LONGA_MS);
  }

  mover(e) {
    const gesto = this.gesto;
    if (!gesto || gesto.longa) return;
    const celula = this.celulaDe(e);
    if (!celula || (celula.r === gesto.ultima.r && celula.c === gesto.ultima.c)) return;
    if (!gesto.traco) {
      clearTimeout(gesto.temporizador);
      // The stroke paints what the first cell becomes.
      const preta = !this.preta(gesto.inicio.r, gesto.inicio.c);
      gesto.traco = { preta };
      this.accoes.comecarTraco();
      this.accoes.pintar(gesto.inicio.r, gesto.inicio.c, preta);
    }
    gesto.ultima = celula;
    this.accoes.pintar(celula.r, celula.c, gesto.traco.preta);
  }

  largar() {
    const gesto = this.gesto;
    if (!gesto) return;
    this.gesto = null;
    clearTimeout(gesto.temporizador);
    if (gesto.traco) this.accoes.acabarTraco();
    else if (!gesto.longa) this.accoes.alternar(gesto.inicio.r, gesto.inicio.c);
  }

  cancelarGesto() {
    if (!this.gesto) return;
    clearTimeout(this.gesto.temporizador);
    if (this.gesto.traco) this.accoes.acabarTraco();
    this.gesto = null;
  }

  preta(r, c) {
    return this.celulas[r * this.n + c].classList.contains('preta');
  }

  tecla(e) {
    if (!this.n || e.ctrlKey || e.metaKey || e.altKey) return;
    const { r, c } = this.actual;
    const passos = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
    };
    if (passos[e.key]) {
      const [dr, dc] = passos[e.key];
      this.focar(Math.min(this.n - 1, Math.max(0, r + dr)), Math.min(this.n - 1, Math.max(0, c + dc)));
    } else if (e.key === 'Home') {
      this.focar(r, 0);
    } else if (e.key === 'End') {
      this.focar(r, this.n - 1);
    } else if (e.key === ' ' || e.key === 'Enter') {
      this.porAnunciar = r * this.n + c;
      if (this.accoes.podeMudar()) this.accoes.alternar(r, c);
    } else if (e.key === '.') {
      this.porAnunciar = r * this.n + c;
      if (this.accoes.podeMudar()) this.accoes.marcar(r, c);
    } else {
      return;
    }
    e.preventDefault();
  }
}
