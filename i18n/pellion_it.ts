<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>scala colore</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>poker</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>colore</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>scala</translation>
        </message>
        <message>
            <source>set</source>
            <translation>set (tris con coppia)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>tris</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>doppia coppia</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>coppia massima</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>coppia superiore al board</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>coppia media</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>coppia bassa</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>coppia secca</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>progetto di colore</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>progetto di colore mancato</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>progetto di scala bilaterale</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>progetto di scala bilaterale mancato</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>progetto di scala interno</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>progetto di scala interno mancato</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>progetto di colore backdoor</translation>
        </message>
        <message>
            <source>air</source>
            <translation>aria</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Avvio...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Non pronto: inserisci prima un board valido</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Non pronto: seleziona almeno una mano in entrambi i range</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Non pronto: compila le puntate di OOP e IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>RAM insufficiente per risolvere (dopo aver eliminato i risultati precedenti)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Già in esecuzione</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Annullamento...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | iter. %2 | sfrutt.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Risoluzione non riuscita: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Nessuna configurazione precedente (risolvi prima una volta)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>URL del file non valido o non locale</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Percorso del file vuoto</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Impossibile aprire il file</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Impossibile aprire il file: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Impossibile salvare il file: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>JSON non valido</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Formato di progetto non riconosciuto</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Versione del progetto non supportata</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Progetto caricato (%1 nodi di strategia, %2 nodi di combo)</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>L'URL di aggiornamento non è configurato.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Controllo aggiornamenti non riuscito: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Risposta di aggiornamento non valida (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Nessun URL di download disponibile.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Impossibile creare il file di download.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Download non riuscito: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Impossibile completare il file scaricato (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Nessun aggiornamento scaricato è pronto per l'installazione.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Nessun aggiornamento disponibile.</translation>
        </message>
    </context>
    <context>
        <name>Chip</name>
        <message>
            <source>×</source>
            <translation>×</translation>
        </message>
    </context>
    <context>
        <name>ProgressRing</name>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
    </context>
    <context>
        <name>PlayingCard</name>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
    </context>
    <context>
        <name>ActionBar</name>
        <message>
            <source>%1 · %2 · %3 · %4 · %5</source>
            <translation>%1 · %2 · %3 · %4 · %5</translation>
        </message>
        <message>
            <source>%1 combos</source>
            <translation>%1 combo</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1% di equity</translation>
        </message>
        <message>
            <source>%1 EV</source>
            <translation>%1 EV</translation>
        </message>
    </context>
    <context>
        <name>TreeNode</name>
        <message>
            <source>Bet %1</source>
            <translation>Punta %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Rilancia %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Punta</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Rilancia</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Chiama</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Passa</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Distribuzione</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Nodo finale</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Piatto: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Freq.: %1%</translation>
        </message>
        <message>
            <source>EV: %1%2</source>
            <translation>EV: %1%2</translation>
        </message>
    </context>
    <context>
        <name>RangeEditor</name>
        <message>
            <source>Range</source>
            <translation>Range</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Svuota</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>ad es. AA, KK, AKs, QQ+ o 50%</translation>
        </message>
        <message>
            <source>%1 hands</source>
            <translation>%1 mani</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Impostazione</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Risolvi</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Risultati</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Avvia un nuovo progetto (o caricane uno) dalla Home per abilitare Progetto</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Compila board, range e dimensioni delle puntate per abilitare Risolvi</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Esegui una risoluzione per abilitare Risultati</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizzazione</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Avvio</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inizializzazione</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Impostazione</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Risolvi</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Risultati</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Panoramica e azioni rapide</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, range, albero</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Avvia il solver</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Esplora le strategie</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferenze</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solver di poker</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nuova risoluzione</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Risoluzione rapida</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importa range</translation>
        </message>
    </context>
</TS>
