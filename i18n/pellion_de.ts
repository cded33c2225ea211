<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>Straight Flush</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>Vierling</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>Full House</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>Flush</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>Straße</translation>
        </message>
        <message>
            <source>set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>Drilling</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>Zwei Paare</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>Top Pair</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>Overpair</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>mittleres Paar</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>unteres Paar</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>trockenes Paar</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>Flush-Draw</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>verpasster Flush-Draw</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>beidseitiger Straßen-Draw</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>verpasster beidseitiger Straßen-Draw</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>Gutshot</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>verpasster Gutshot</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>Backdoor-Flush-Draw</translation>
        </message>
        <message>
            <source>air</source>
            <translation>Luft</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Wird gestartet...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Nicht bereit: zuerst ein gültiges Board eingeben</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Nicht bereit: in beiden Ranges mindestens eine Hand wählen</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Nicht bereit: Einsatzgrößen für OOP und IP ausfüllen</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Nicht genug Arbeitsspeicher zum Lösen (auch nach dem Verwerfen früherer Ergebnisse)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Läuft bereits</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Wird abgebrochen...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | Iter. %2 | Expl.≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Lösen fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Keine vorherige Lösungskonfiguration (zuerst einmal lösen)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>Ungültige oder nicht lokale Dateiadresse</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Leerer Dateipfad</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Datei konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Datei konnte nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Datei konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>Ungültiges JSON</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Unbekanntes Projektformat</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Nicht unterstützte Projektversion</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Projekt geladen (%1 Strategieknoten, %2 Kombo-Knoten)</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>Update-Adresse ist nicht eingerichtet.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Suche nach Updates fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Ungültige Update-Antwort (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Keine Download-Adresse verfügbar.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Download-Datei konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Download fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Download-Datei konnte nicht abgeschlossen werden (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Kein heruntergeladenes Update ist zur Installation bereit.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Kein Update verfügbar.</translation>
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
            <translation>%1 Kombos</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1 % Equity</translation>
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
            <translation>Setzen %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Erhöhen %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Setzen</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Erhöhen</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Checken</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Mitgehen</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Passen</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Austeilen</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Endknoten</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pot: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Häuf.: %1 %</translation>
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
            <translation>Leeren</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>z. B. AA, KK, AKs, QQ+ oder 50%</translation>
        </message>
        <message>
            <source>%1 hands</source>
            <translation>%1 Hände</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Einrichtung</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Starte auf der Startseite ein neues Projekt (oder lade eines), um das Projekt zu aktivieren</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Board, Ranges und Einsatzgrößen ausfüllen, um Lösen zu aktivieren</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Führe eine Lösung aus, um Ergebnisse zu aktivieren</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Abschließen</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Startet</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Initialisierung</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Löst</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Einrichtung</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Übersicht &amp; Schnellaktionen</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, Ranges, Baum</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Solver starten</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Strategien ansehen</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Poker-Solver</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Neue Lösung</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Schnelllösung</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Range importieren</translation>
        </message>
    </context>
</TS>
