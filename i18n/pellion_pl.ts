<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>poker</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>kareta</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>kolor</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>strit</translation>
        </message>
        <message>
            <source>set</source>
            <translation>set (trójka z pary)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>trójka</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>dwie pary</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>top para</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>overpara</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>środkowa para</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>dolna para</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>sucha para</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>dro do koloru</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>chybione dro do koloru</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>otwarte dro do strita</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>chybione otwarte dro do strita</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>dro do strita w środek</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>chybione dro do strita w środek</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>dro do koloru backdoor</translation>
        </message>
        <message>
            <source>air</source>
            <translation>powietrze</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Uruchamianie...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Brak gotowości: najpierw wprowadź poprawny board</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Brak gotowości: wybierz co najmniej jedną rękę w obu zakresach</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Brak gotowości: uzupełnij rozmiary zakładów OOP i IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Za mało pamięci RAM do rozwiązania (po usunięciu poprzednich wyników)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Już działa</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Anulowanie...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | iter. %2 | eksploat.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Rozwiązywanie nie powiodło się: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Brak poprzedniej konfiguracji (najpierw rozwiąż raz)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>Nieprawidłowy lub nielokalny adres pliku</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Pusta ścieżka pliku</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Nie udało się otworzyć pliku</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Nie udało się otworzyć pliku: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Nie udało się zapisać pliku: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>Nieprawidłowy JSON</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Nierozpoznany format projektu</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Nieobsługiwana wersja projektu</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Wczytano projekt (%1 węzłów strategii, %2 węzłów kombinacji)</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>Adres aktualizacji nie jest skonfigurowany.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Sprawdzanie aktualizacji nie powiodło się: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Nieprawidłowa odpowiedź aktualizacji (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Brak adresu pobierania.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Nie udało się utworzyć pliku pobierania.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Pobieranie nie powiodło się: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Nie udało się zakończyć zapisu pobranego pliku (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Brak pobranej aktualizacji gotowej do instalacji.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Brak dostępnej aktualizacji.</translation>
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
            <translation>%1 kombinacji</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1% equity</translation>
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
            <translation>Zakład %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Przebicie %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Zakład</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Przebicie</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Czekanie</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Sprawdzenie</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Rozdanie</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Węzeł końcowy</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pula: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Częst.: %1%</translation>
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
            <translation>Zakres</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
        </message>
        <message>
            <source>%1 hands</source>
            <translation>%1 rąk</translation>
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
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiąż</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Wyniki</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Rozpocznij nowy projekt (lub wczytaj istniejący) na stronie Start, aby włączyć Projekt</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Uzupełnij board, zakresy i wielkości zakładów, aby włączyć Rozwiąż</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Uruchom rozwiązywanie, aby włączyć Wyniki</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Kończenie</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Uruchamianie</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicjalizacja</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Rozwiązywanie</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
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
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiąż</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Wyniki</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Przegląd i szybkie akcje</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, zakresy, drzewo</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Uruchom solver</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Przeglądaj strategie</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencje</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solver pokerowy</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nowe rozwiązanie</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Szybkie rozwiązanie</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importuj zakres</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Maks., 1 wątek</translation>
        </message>
        <message>
            <source>Max, %1 threads</source>
            <translation>Maks., wątki: %1</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 wątek</translation>
        </message>
        <message>
            <source>%1 threads</source>
            <translation>Wątki: %1</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: bez donk betu na flopie</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: bez donk betu na turnie</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: bez donk betu na riverze</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: dodaj all-in na flopie</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: dodaj all-in na turnie</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: dodaj all-in na riverze</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: dodaj all-in na flopie</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: dodaj all-in na turnie</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: dodaj all-in na riverze</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: dodaj all-in, gdy jam &lt; %1% puli</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: dodaj all-in, gdy jam &lt; %1% puli</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iteracje %1 • Cel %2% (≈ %3) • Wątki %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Gotowe do rozwiązania</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Uruchamianie solvera…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Inicjalizacja…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Finalizowanie…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Iteracja %1 | eksploatowalność=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizowanie</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>W toku</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Okno %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iteracje: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Pomiar...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiązywanie</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Uruchom solver CFR i śledź postęp na bieżąco.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Ulica</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Pula / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (limit %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Wielkości zakładów</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Włączone opcje</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Sterowanie</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Rozwiązywanie...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Rozpocznij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Zobacz wyniki →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Obliczenia</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Używane wątki CPU</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Postęp</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Solver zakończył iteracje i teraz finalizuje wyniki.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Metryki</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Upłynęło</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Pozostało</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Szybkość</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Eksploatowalność</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Ostatnie uruchomienia</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Brak uruchomień — kliknij Rozpocznij, aby zapisać tu uruchomienie.</translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>„%1”: oddziel ręce przecinkami</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>„%1” to nie ręka (wpisz AA, AKs, T9o lub AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>„%1”: najpierw wpisz wyższą figurę</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>„%1”: para nie ma formy suited ani offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>„%1” zawiera dwa razy tę samą kartę</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>„%1”: oba końce zakresu muszą mieć tę samą formę</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>„%1” to nie zakres, który solver rozumie</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>„%1”: waga to liczba od 0 do 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>„%1”: przed wagą musi stać ręka</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>„%1”: procent musi mieścić się między 0 a 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Żadna ręka z tej talii nie ma wagi większej od 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>„%1” to nie całkowita liczba żetonów większa od 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>„%1” przekracza największy stos, %2 żetonów</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Zakresy standardowe</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Zakresy populacji</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Własne zakresy</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Stół</translation>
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
            <translation>Wczytaj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Ustawienia gry</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Wielkość puli</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Pula początkowa</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>np. 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Efektywny stos</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Stos OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>np. 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Stos IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Wypłaty</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Podaj wypłaty dla każdego płatnego miejsca, oddzielone przecinkami, w kolejności miejsc. Przykład: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>np. 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Pozostałe stosy</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Podaj, oddzielone przecinkami, stosy tylko pozostałych graczy, bez OOP i IP. Przykład: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>np. 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>np. 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Limit rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>np. 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Docelowa eksploatowalność (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>np. 0.10</translation>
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
            <translation>Rozmiary OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Rozmiary IP</translation>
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
            <translation>Zakłady (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Przebicia (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Dodaj all-in</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Bez donka</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Kopiuj ustawienia OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Dodaj all-in, gdy jam jest mniejszy niż</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>np. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% puli</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>Zakres OOP</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>Zakres IP</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Brak zakresów.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Zapisz bieżący zakres…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importuj zakres…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Dodaj folder…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Usuń zaznaczone…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Waga</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Konfiguracja projektu</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Wymagana konfiguracja</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM do obliczeń: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>Dostępna RAM: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Przejdź do obliczeń →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Wybierz kartę</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Karta turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Karta river</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Karta flopa</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Usuń kartę</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Wariant gry</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Przełącz na Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Przełącz na Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Model użyteczności</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Przełącz na cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Przełącz na ICM</translation>
        </message>
    </context>
</TS>
