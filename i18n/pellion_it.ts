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
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Impossibile convertire il progetto in JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>non è un file normale</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Impossibile scrivere il file: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>Il progetto è troppo grande per essere salvato: un file di progetto può contenere al massimo %1 MB.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>«%1» non è una dimensione</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>«%1» vale solo come dimensione di rilancio</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>Lo spot non ha un albero da risolvere</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>I risultati del progetto sono danneggiati: "%1" ha il tipo sbagliato.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>I risultati del progetto sono danneggiati: "%1" non può essere %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>L'albero dei risultati del progetto è danneggiato: nel nodo %1, "%2" manca o ha il tipo sbagliato.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>L'albero dei risultati del progetto è danneggiato: il nodo %1 non può avere "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>L'albero dei risultati del progetto è danneggiato: il nodo %1 punta al nodo %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Arresto della risoluzione precedente…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>La risoluzione precedente non si è ancora fermata. Riavvia tra un momento.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>Impossibile leggere un numero intero da «%1»</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>Impossibile leggere un numero da «%1»</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Dimensioni: elemento non valido «%1»</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Range percentuale non valido «%1» (previsto come «50%»)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Albero delle puntate troppo grande: più di %1 nodi</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Albero delle puntate troppo profondo: più di %1 livelli</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Un peso in un range non è un numero</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>Il board deve contenere almeno un flop (6 caratteri, ad es. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>Il piatto iniziale deve essere maggiore di zero</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>Lo stack effettivo non può essere negativo</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>Piatto e stack superano l'intervallo di fiche</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>La modalità ICM richiede gli stack di OOP e IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>La modalità ICM richiede dei premi</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>La modalità ICM richiede gli stack per tutti i posti premiati</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Gli stack ICM non possono essere negativi</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Gli stack ICM superano l'intervallo di fiche</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Street sconosciuta</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Dimensioni: elemento non valido «%». Usa numeri come «33, 75» o «33%, 75%»</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>Il numero intero è fuori intervallo</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>Il numero di street di una dimensione geometrica deve essere positivo</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>Il limite di rilanci vale solo per i rilanci</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>Il limite di rilanci deve terminare con «r»</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>Il limite di rilanci deve essere positivo</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Dimensione di puntata vuota</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Un rilancio relativo (x) non è consentito qui</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Un rilancio relativo deve superare 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>Il range di un giocatore è vuoto dopo aver tolto le carte del board</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Lunghezza del modello di combo non valida</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>Il primo valore deve essere &gt;= al secondo</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Le carte duplicate non sono consentite</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Combo vuota</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Suffisso suited/offsuit non valido</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Una coppia non può avere il suffisso suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Una coppia non può essere suited o offsuit</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>Il peso è vuoto</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>Il peso contiene caratteri non validi</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>Il peso deve essere in [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited e offsuit mescolati in un intervallo</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Espressione di range non supportata</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Era atteso un «+» finale</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Espressione di range mancante</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Le carte devono essere diverse</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Le carte del flop devono essere definite</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>Il flop contiene una carta assente dal mazzo scelto</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Le carte del flop devono essere diverse</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>La carta del turn non è nel mazzo scelto</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>La carta del turn è già sul flop</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>La carta del river non è nel mazzo scelto</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>La carta del river è già sul board</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Non può esserci river senza turn</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Carattere di valore non valido</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Carattere di seme non valido</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Una carta si scrive con due caratteri</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>Il flop deve contenere esattamente tre carte</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Una mano iniziale non può contenere due volte la stessa carta</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Errore sconosciuto</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>I risultati del progetto sono danneggiati: manca "%1".</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>L'albero dei risultati del progetto è danneggiato: non ha nodi.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Le impostazioni di risoluzione del progetto non si possono risolvere: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>I nodi salvati del progetto sono danneggiati: nel nodo %1, "%2" manca o ha il tipo sbagliato.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>I nodi salvati del progetto sono danneggiati: il nodo %1 non può avere "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Le impostazioni di risoluzione del progetto sono danneggiate: «%1» (%2) ha il tipo sbagliato.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Le impostazioni di risoluzione del progetto sono danneggiate: «%1» (%2) non può essere %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Le impostazioni di risoluzione del progetto sono danneggiate: «%1» (%2) non può essere %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>La configurazione dello spot del progetto è danneggiata: «%1» (%2) non può essere %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Le impostazioni di risoluzione del progetto non corrispondono ai suoi risultati: non sono stati risolti con «%1» (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>I nodi salvati del progetto non corrispondono al suo albero dei risultati: il nodo %1 non può avere "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>L'albero dei risultati del progetto viola le regole del gioco: il nodo %1 non può avere "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Le impostazioni di risoluzione del progetto sono danneggiate: «%1» ha il tipo sbagliato.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Non pronto: «%1» (%2) non può essere %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Non pronto: «%1» (%2) ha il tipo sbagliato.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>L'albero dei risultati del progetto è danneggiato: descrive %n nodo ma elenca azioni per %1.</numerusform>
                <numerusform>L'albero dei risultati del progetto è danneggiato: descrive %n nodi ma elenca azioni per %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>URL del file non valido.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Sono supportati solo i file locali.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Percorso del file vuoto.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>Il file non esiste.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Impossibile aprire il file: non è un file normale</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>Il file è troppo grande (%1 byte; il limite è %2 byte).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>il file esistente è protetto da scrittura</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>scrittura incompleta</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Non pronto: %1 insieme non possono superare %2.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Le impostazioni di risoluzione del progetto sono danneggiate: %1 insieme non possono superare %2.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>L'albero dei risultati del progetto viola le regole del gioco: il nodo %1 non distribuisce %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>«%1» (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>Il file non è di testo.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>Il file non contiene alcun progetto</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Non pronto: il solver non riesce a leggere il range OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Non pronto: il solver non riesce a leggere il range IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Non pronto: il board blocca ogni mano del range OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Non pronto: il board blocca ogni mano del range IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Non pronto: range OOP: “%1”: separa le mani con virgole</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Non pronto: range IP: “%1”: separa le mani con virgole</translation>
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
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>il server %1 non ha risposto in tempo</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>server %1 non trovato</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>il server %1 ha rifiutato la connessione</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>la connessione al server %1 si è interrotta</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>nessuna connessione al server %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>impossibile stabilire una connessione sicura con il server %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>il server %1 ha risposto con un errore (HTTP %2)</translation>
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
            <source>EV: %1</source>
            <translation>EV: %1</translation>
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
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mano</numerusform>
                <numerusform>%n mani</numerusform>
            </translation>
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
            <translation>Setup</translation>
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
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite di iterazioni raggiunto: %1 su obiettivo %2</translation>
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
            <translation>Setup</translation>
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
        <message>
            <source>%1s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1m %2s</source>
            <translation>%1 min %2 s</translation>
        </message>
        <message>
            <source>Jan</source>
            <translation>gen</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mar</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>apr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mag</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>giu</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>lug</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>ago</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>set</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>ott</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dic</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>lun</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>mar</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>mer</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>gio</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>ven</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sab</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>dom</translation>
        </message>
        <message>
            <source> (future)</source>
            <translation> (futuro)</translation>
        </message>
        <message>
            <source>Solves: %1</source>
            <translation>Risoluzioni: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Iter. medie: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Sfrutt. media: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
Giornaliere: %2
Totale: %3
Durata media: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Salvataggio non riuscito</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Impossibile salvare il progetto in %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Apertura non riuscita</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Impossibile aprire il progetto %1.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponibili</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (%2 liberi)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Salva progetto</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Progetto Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tutti i file (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Apri progetto</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Cancella statistiche Gioco vs soluzione</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Cancellare tutte le statistiche Gioco vs soluzione (oggi + totale)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Un solver di hold'em moderno e ad alte prestazioni</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Apri file</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Azioni rapide</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Configura board, range e albero</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Usa le impostazioni predefinite</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Carica da file</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Gioco vs soluzione</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Mani (oggi / totale)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Precisione (oggi / totale)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Perdita EV media (oggi / totale)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Cronologia risoluzioni</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Risoluzioni totali</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Risoluzioni questa settimana</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Durata media</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Motore</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Thread</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memoria</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Risoluzioni nel tempo</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Giornaliero</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Ancora nessuna risoluzione</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Attività di risoluzione</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Ultimi 6 mesi</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Non è stato possibile salvare le statistiche di pratica: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>L’ultima risoluzione non è stata registrata: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Non è stato possibile salvare le statistiche di pratica: un’altra finestra di Varnholt stava modificando le impostazioni.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Non è stato possibile salvare le statistiche di pratica: non è possibile leggere il file delle impostazioni.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>L’ultima risoluzione non è stata registrata: un’altra finestra di Varnholt stava modificando le impostazioni.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>L’ultima risoluzione non è stata registrata: non è possibile leggere il file delle impostazioni.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>Le statistiche di pratica non sono state cancellate: un’altra finestra di Varnholt stava modificando le impostazioni. Riprova.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>Le statistiche di pratica non sono state cancellate: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Predefinita di sistema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Ripristina predefiniti</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Salva impostazioni</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Installare l'aggiornamento?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>Il programma di installazione scaricato verrà aperto con l'applicazione predefinita del sistema. Continuare?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt scaricherà la versione %1 e poi aprirà il programma di installazione con l'applicazione predefinita del sistema. Continuare?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Modalità scura</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Usa la combinazione di colori scura in tutta l'interfaccia</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Cambia la lingua dell'app (effetto immediato)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Colore di accento</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Personalizza il colore di evidenziazione dell'app (pulsanti, accenti, fiori/check).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>oneTBB</source>
            <translation>oneTBB</translation>
        </message>
        <message>
            <source>Threading</source>
            <translation>Multithreading</translation>
        </message>
        <message>
            <source>Apache 2.0</source>
            <translation>Apache 2.0</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Licenze</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Le note di terze parti e i testi delle licenze si trovano nella cartella 'licenses' accanto all'eseguibile.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Apri cartella licenze</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Apri note</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Aggiornamenti</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Versione attuale: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Sconosciuta</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Ultimo controllo: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Aggiornamento disponibile: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Nessun aggiornamento disponibile.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Scaricato</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Download: %1%</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Download in corso…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Controllo...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Cerca aggiornamenti</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aggiornamento…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Installa aggiornamento</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Runtime (collegamento dinamico)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>Il colore di evidenziazione di pulsanti e indicatori. Anche i fiori lo assumono, a meno che somigli a un altro seme.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>L’aspetto non è stato salvato: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Questa lingua vale fino alla chiusura di Varnholt: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Max, 1 thread</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 thread</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: niente donk bet al flop</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: niente donk bet al turn</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: niente donk bet al river</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: aggiungi all-in al flop</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: aggiungi all-in al turn</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: aggiungi all-in al river</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: aggiungi all-in al flop</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: aggiungi all-in al turn</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: aggiungi all-in al river</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: aggiungi all-in se jam &lt; %1% del piatto</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: aggiungi all-in se jam &lt; %1% del piatto</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iterazioni %1 • Obiettivo %2% (≈ %3) • Thread %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Pronto per risolvere</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Completato</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Avvio del solver…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Inizializzazione…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Finalizzazione…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Iterazione %1 | sfruttabilità=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizzazione</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>In corso</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Finestra %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iterazioni: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Misura...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Risolvi</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Avvia il solver CFR e segui i progressi in tempo reale.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configurazione</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Street</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Piatto / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Obiettivo</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (tetto %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Dimensioni delle puntate</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Opzioni attive</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuna</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Controlli</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Risoluzione...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Avvia risoluzione</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Vedi risultati →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Calcolo</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Thread CPU utilizzati</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Avanzamento</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Il solver ha terminato le iterazioni e ora sta finalizzando i risultati.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Metriche</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Trascorso</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Rimanente</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Sfruttabilità</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Esecuzioni recenti</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Nessuna esecuzione — fai clic su Avvia risoluzione per registrarne una qui.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Completato</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annullato</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite di iterazioni raggiunto: %1 su obiettivo %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Limite di iterazioni</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>Lo spot dei risultati, risolto di nuovo con i tuoi blocchi dei nodi</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Le tue modifiche nella pagina Setup non ne fanno parte. «Avvia risoluzione» o F5 risolve lo spot com'è impostato ora.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Senza rake</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message numerus="yes">
            <source>%n threads</source>
            <translation>
                <numerusform>%n thread</numerusform>
                <numerusform>%n thread</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Max, %n thread</numerusform>
                <numerusform>Max, %n thread</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>“%1”: separa le mani con virgole</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>“%1” non è una mano (scrivi AA, AKs, T9o o AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>“%1”: scrivi prima il rango più alto</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>“%1”: una coppia non è né suited né offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>“%1” contiene due volte la stessa carta</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>“%1”: entrambi gli estremi dell’intervallo devono avere la stessa forma</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>“%1” non è un intervallo che il solver legge</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>“%1”: un peso è un numero da 0 a 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>“%1”: un peso ha bisogno di una mano prima</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>“%1”: una percentuale va da 0 a 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Nessuna mano di questo mazzo ha un peso superiore a 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>“%1” non è un numero intero di chip maggiore di 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>“%1” supera lo stack massimo di %2 chip</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Range standard</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Range della popolazione</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Range personali</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Board</translation>
        </message>
        <message>
            <source>Short Deck</source>
            <translation>Short Deck</translation>
        </message>
        <message>
            <source>Holdem</source>
            <translation>Hold’em</translation>
        </message>
        <message>
            <source>ICM</source>
            <translation>ICM</translation>
        </message>
        <message>
            <source>Cash</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Impostazioni di gioco</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Dimensione del piatto</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Piatto iniziale</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>es. 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Stack effettivo</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Stack OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>es. 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Stack IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Premi</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Inserisci i premi di ogni posizione pagata, separati da virgole, in ordine di arrivo. Esempio: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>es. 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Altri stack</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Inserisci, separati da virgole, solo gli stack degli altri giocatori, esclusi OOP e IP. Esempio: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>es. 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>es. 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Tetto del rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>es. 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Sfruttabilità obiettivo (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>es. 0.10</translation>
        </message>
        <message>
            <source>1%</source>
            <translation>1%</translation>
        </message>
        <message>
            <source>0.5%</source>
            <translation>0.5%</translation>
        </message>
        <message>
            <source>0.1%</source>
            <translation>0.1%</translation>
        </message>
        <message>
            <source>OOP Sizing</source>
            <translation>Size OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Size IP</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Bet sizes (%)</source>
            <translation>Puntate (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Rilanci (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Aggiungi all-in</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Niente donk</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Copia impostazioni OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Aggiungi all-in se il jam è inferiore a</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>es. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% del piatto</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>Range OOP</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>Range IP</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Svuota</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Ancora nessun range.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Salva il range attuale…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importa range…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Aggiungi cartella…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Elimina selezionato…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>es. AA, KK, AKs, QQ+ o 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Setup del progetto</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Configurazione richiesta</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM per la soluzione: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>RAM disponibile: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Continua alla soluzione →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Scegli carta</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carta del turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carta del river</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Carta del flop</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Rimuovi carta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Variante di gioco</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Passa a Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Passa a Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Modello di utilità</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Passa al cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Passa all’ICM</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 (VPIP %2)</source>
            <translation>%1 (VPIP %2)</translation>
        </message>
        <message>
            <source>%1 3bet vs %2 4bet</source>
            <translation>3-bet di %1 vs 4-bet di %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 vs 3-bet di %2</translation>
        </message>
        <message>
            <source>100nl rake</source>
            <translation>Rake NL100</translation>
        </message>
        <message>
            <source>200nl rake</source>
            <translation>Rake NL200</translation>
        </message>
        <message>
            <source>3b</source>
            <translation>3b</translation>
        </message>
        <message>
            <source>3b cold call</source>
            <translation>Cold call su 3b</translation>
        </message>
        <message>
            <source>3bet</source>
            <translation>3-bet</translation>
        </message>
        <message>
            <source>4b</source>
            <translation>4b</translation>
        </message>
        <message>
            <source>4bet</source>
            <translation>4-bet</translation>
        </message>
        <message>
            <source>500nl rake</source>
            <translation>Rake NL500</translation>
        </message>
        <message>
            <source>50nl rake</source>
            <translation>Rake NL50</translation>
        </message>
        <message>
            <source>6-max</source>
            <translation>6-max</translation>
        </message>
        <message>
            <source>6-max, %1</source>
            <translation>6-max, %1</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Aggiungi cartella (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Aggiungi cartella (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tutti i file (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Vuoi davvero eliminare questo profilo salvato?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Bomb pot</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Chiamare</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>Chiamare 3b</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>Chiamare 4b</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Chiamare un rilancio</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Check dietro</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Scegli un profilo salvato:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Elimina range</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Elimina profilo impostazioni</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Estremamente loose</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Passare</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Nome della cartella:</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Heads-up</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importa range</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Importazione non riuscita: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Importazione non riuscita: il file non contiene mani riconoscibili.</translation>
        </message>
        <message>
            <source>Limp</source>
            <translation>Limp</translation>
        </message>
        <message>
            <source>Limp-3b</source>
            <translation>Limp-3b</translation>
        </message>
        <message>
            <source>Limp-call</source>
            <translation>Limp-call</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Carica profilo impostazioni</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Loose aggressivo</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Reg più loose</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maniaco</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Nome di questo range:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Senza rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Nessun range da importare.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Nessun profilo salvato.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Overfolder</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Passivo</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Passivo loose</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Passivo neutro</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Passivo tight</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Inserisci un nome.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Seleziona un profilo.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Nome del profilo:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Testo del range (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Salva range IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Salva range OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Salva profilo impostazioni</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>LAG standard</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>L’operazione non può essere annullata.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Reg più tight</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Reg più deboli</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>ad es. 100bb senza rake (veloce)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>ad es. open BTN (personale)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>ad es. BTN vs BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>ad es. BTN vs BB (predefinito)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>errore sconosciuto</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>vs RFI di %1</translation>
        </message>
        <message>
            <source>vs 3bet</source>
            <translation>vs 3-bet</translation>
        </message>
        <message>
            <source>vs 4bet</source>
            <translation>vs 4-bet</translation>
        </message>
        <message>
            <source>vs RFI</source>
            <translation>vs RFI</translation>
        </message>
        <message>
            <source>Sizes in % of the pot, separated by commas; "," alone means none</source>
            <translation>Dimensioni in % del piatto, separate da virgole; una sola «,» significa nessuna</translation>
        </message>
        <message>
            <source>33 or ,</source>
            <translation>33 o ,</translation>
        </message>
        <message>
            <source>75 or ,</source>
            <translation>75 o ,</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Vuoi davvero eliminare questa cartella?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Vuoi davvero eliminare questo range?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Non letto, escluso: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Non presente nello Short Deck, escluso: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>e altri %1</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Verrà eliminato anche %n elemento. L’operazione non può essere annullata.</numerusform>
                <numerusform>Verranno eliminati anche %n elementi. L’operazione non può essere annullata.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>Il profilo non è stato salvato: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>Il range non è stato salvato: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>La cartella non è stata salvata: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Non è stato eliminato nulla: non è possibile scrivere nella cartella o nel file delle impostazioni.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Un’altra finestra di Varnholt sta modificando le impostazioni. Riprova.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Elimina cartella</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>Il board blocca ogni mano di questo range</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>Il profilo non è stato salvato: non è possibile leggere il file delle impostazioni.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>Il range non è stato salvato: non è possibile leggere il file delle impostazioni.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>La cartella non è stata salvata: non è possibile leggere il file delle impostazioni.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Non è stato eliminato nulla: non è possibile leggere il file delle impostazioni.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Albero di gioco</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Distribuisci %1</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Available actions</source>
            <translation>Azioni disponibili</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Vista strategia</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>Tocca a %1</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Distribuzioni</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Vista range</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Gioca contro la soluzione</translation>
        </message>
        <message>
            <source>EV (OOP)</source>
            <translation>EV (OOP)</translation>
        </message>
        <message>
            <source>EV (IP)</source>
            <translation>EV (IP)</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Sfruttabilità</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Frequenze delle azioni</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Piatto</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Stack (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>Da chiamare</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Rake trattenuto</translation>
        </message>
        <message>
            <source>SPR</source>
            <translation>SPR</translation>
        </message>
        <message>
            <source>Pot odds</source>
            <translation>Pot odds</translation>
        </message>
        <message>
            <source>Strategy by Hand</source>
            <translation>Strategia per mano</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Modalità standard</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Modalità blocco nodo</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Categorie</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>%1 mostrate</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Dettagli delle mani</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Cerca (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Caricamento delle combinazioni…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Nessuna combinazione da mostrare per questo nodo.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filtro: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Nessuna combinazione corrisponde ai filtri.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Casuale</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Blocco dei nodi</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>Il blocco è disponibile solo sui nodi decisionali.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Mista</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>frequenza</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>freq.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Azzera blocchi</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Risolvi di nuovo</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Suggerimento: inserisci le frequenze qui sopra, poi fai clic su una mano nella matrice per applicare la strategia mista.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Suggerimento: scegli un'azione qui sopra, poi fai clic su una mano nella matrice per bloccarla.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Equity per mano</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV per mano</translation>
        </message>
        <message>
            <source>Equity</source>
            <translation>Equity</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Computing distributions…</source>
            <translation>Calcolo delle distribuzioni…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Distribuzioni non disponibili.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Calcolo in corso…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Nessun dato</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Corretto</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Sbagliato — migliore: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Gioca contro la soluzione</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Ruolo: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Scegli un ruolo per iniziare</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Gioca come OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Gioca entrambi</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Gioca come IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Un'altra mano</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Ferma esercizio</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Esercita spot</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Clicca turn/river per cambiare</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Registro mani</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Mani</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Riepilogo</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Vincitore: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Vinto: %1   Rake: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>EV perso: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Errata: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Corretta: %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carta del turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carta del river</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Migliore per OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Migliore per IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV contro la soluzione (cumulativo)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Ottimale</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Effettivo</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Mano %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Ottimale: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Effettivo: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV della mano: %1 (ott.) / %2 (eff.)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Perfetto</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Pareggio</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP: %1    IP: %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>Equity OOP: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Equity IP: %1</translation>
        </message>
        <message>
            <source>OOP EV: %1</source>
            <translation>EV OOP: %1</translation>
        </message>
        <message>
            <source>IP EV: %1</source>
            <translation>EV IP: %1</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Piatto: %1</translation>
        </message>
        <message>
            <source>Stack: %1</source>
            <translation>Stack: %1</translation>
        </message>
        <message>
            <source>Rake: %1</source>
            <translation>Rake: %1</translation>
        </message>
        <message>
            <source>OOP action: %1</source>
            <translation>Azione OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 vince %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Piatto diviso</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Non salvato in questo progetto — risolvi di nuovo per studiare ogni nodo</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Aperto da %1 · nodi salvati: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Non salvato in questo progetto — risolvi di nuovo per allenarti</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>unità di premio</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV per mano, in unità di premio</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP: %1 unità di premio</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP: %1 unità di premio</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Nessuna mano del range dell'avversario è compatibile con questa carta. Scegli un'altra carta.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Scegli la carta del turn</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Scegli la carta del river</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Le distribuzioni si ricavano dalla soluzione stessa, che un file di progetto non conserva: risolvi di nuovo per disegnarle.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Le carte migliori richiedono una nuova soluzione: un file di progetto non conserva gli EV con cui vengono scelte.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mano</numerusform>
                <numerusform>%n mani</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n opzione</numerusform>
                <numerusform>%n opzioni</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Carta casuale del turn</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Carta casuale del river</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Clicca il turn per cambiarlo</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Clicca il river per cambiarlo</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Tutti i file (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Sostituire il file?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>La cartella di «%1» non esiste.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>«%1» non esiste.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>«%1» è una cartella.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Cartella superiore</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Cartella Home</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>Nessun file corrispondente in questa cartella</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Nome del file o percorso</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Nome del file o percorso da aprire</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>«%1» esiste già. Sostituirlo?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Dimensioni di puntata OOP al flop</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Dimensioni di rilancio OOP al flop</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Dimensioni di puntata OOP al turn</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Dimensioni di rilancio OOP al turn</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Dimensioni di puntata OOP al river</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Dimensioni di rilancio OOP al river</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Dimensioni di puntata IP al flop</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Dimensioni di rilancio IP al flop</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Dimensioni di puntata IP al turn</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Dimensioni di rilancio IP al turn</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Dimensioni di puntata IP al river</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Dimensioni di rilancio IP al river</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>Il board richiede 3, 4 o 5 carte, ognuna con valore e seme</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>Il board contiene due volte la stessa carta</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 sono vuote: inserisci dimensioni, o «,» per nessuna</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>Il range OOP non contiene mani</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>Il range IP non contiene mani</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>Il piatto iniziale deve essere maggiore di 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>Lo stack effettivo deve essere maggiore di 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>Lo stack OOP deve essere almeno di una fiche intera</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>Lo stack IP deve essere almeno di una fiche intera</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Premi ICM: indica premi in fiche intere, non più posti dei giocatori</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Altri stack: fiche intere, separate da virgole</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Memoria libera insufficiente per questo spot</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Stima della memoria necessaria a questo spot…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Prima avvia un progetto</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 salvato</translation>
        </message>
        <message>
            <source>OOP: %1</source>
            <translation>OOP: %1</translation>
        </message>
        <message>
            <source>IP: %1</source>
            <translation>IP: %1</translation>
        </message>
        <message>
            <source>Some values were not loaded</source>
            <translation>Alcuni valori non sono stati caricati</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Questi valori del progetto sono fuori da ciò che i loro campi accettano; ogni campo mantiene il valore predefinito.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>Non è possibile stimare la memoria necessaria per questo spot: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>È in corso una risoluzione. Interromperla e chiudere?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Interrompi e chiudi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>La carta %1 del board non è nel mazzo short deck (da 6 ad A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 deve essere un numero intero da %2 a %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 deve essere compreso tra %2 e %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 insieme non possono superare %2</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Questi valori del profilo sono fuori da ciò che i loro campi accettano e non sono stati caricati.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>La dimensione del piatto deve essere maggiore di 0</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>Range OOP: %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>Range IP: %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>Range OOP: il board blocca ogni mano</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Range IP: il board blocca ogni mano</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Salvare il progetto corrente?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>Il progetto corrente ha risultati o modifiche di configurazione non salvati. Salvarli prima di continuare?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Scarta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Salva…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Fuori intervallo: da %1 a %2. Mantenuto %3.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Nessun segno ammesso. Mantenuto %1.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Solo numeri interi. Mantenuto %1.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Troppi decimali: al massimo %1. Mantenuto %2.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>Non è un numero. Mantenuto %1.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>BoardDisplay</name>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Preflop</source>
            <translation>Preflop</translation>
        </message>
    </context>
</TS>
