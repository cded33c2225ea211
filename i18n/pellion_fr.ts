<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>quinte flush</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>carré</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>couleur</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>quinte</translation>
        </message>
        <message>
            <source>set</source>
            <translation>brelan servi (set)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>brelan</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>double paire</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>top paire</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>overpaire</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>paire moyenne</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>petite paire</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>paire sèche</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>tirage couleur</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>tirage couleur manqué</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>tirage quinte bilatéral</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>tirage quinte bilatéral manqué</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>tirage quinte ventral</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>tirage ventral manqué</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>tirage couleur runner-runner</translation>
        </message>
        <message>
            <source>air</source>
            <translation>air (rien)</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Démarrage...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Pas prêt : saisissez d'abord un board valide</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Pas prêt : sélectionnez au moins une main dans les deux ranges</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Pas prêt : renseignez les tailles de mise OOP et IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Mémoire insuffisante pour résoudre (après suppression des résultats précédents)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Déjà en cours</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Annulation...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | itér. %2 | expl.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Échec de la résolution : %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Aucune configuration précédente (résolvez d'abord une fois)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>URL de fichier invalide ou non locale</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Chemin de fichier vide</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Impossible d'ouvrir le fichier</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Impossible d'ouvrir le fichier : %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Impossible d'enregistrer le fichier : %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>JSON invalide</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Format de projet non reconnu</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Version de projet non prise en charge</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Projet chargé (%1 nœuds de stratégie, %2 nœuds de combos)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Impossible de convertir le projet en JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Impossible d'écrire le fichier : %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>Le projet est trop volumineux pour être enregistré : un fichier de projet peut contenir au plus %1 Mo.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>« %1 » n’est pas une taille</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>« %1 » n’est valable que comme taille de relance</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>Le spot n’a aucun arbre à résoudre</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Les résultats du projet sont endommagés : "%1" n’a pas le bon type.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Les résultats du projet sont endommagés : "%1" ne peut pas valoir %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>L’arbre des résultats du projet est endommagé : au nœud %1, "%2" manque ou n’a pas le bon type.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>L’arbre des résultats du projet est endommagé : le nœud %1 ne peut pas avoir "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>L’arbre des résultats du projet est endommagé : le nœud %1 pointe vers le nœud %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Arrêt de la résolution précédente…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>La résolution précédente n’est pas encore arrêtée. Relancez dans un instant.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>Impossible de lire un nombre entier dans « %1 »</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>Impossible de lire un nombre dans « %1 »</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Tailles : élément non valide « %1 »</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Range en pourcentage non valide « %1 » (attendu : par exemple « 50% »)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Arbre de mises trop grand : plus de %1 nœuds</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Arbre de mises trop profond : plus de %1 niveaux</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Un poids dans une range n’est pas un nombre</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>Le board doit comporter au moins un flop (6 caractères, p. ex. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>Le pot de départ doit être supérieur à zéro</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>Le tapis effectif ne peut pas être négatif</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>Le pot et les tapis dépassent la plage de jetons</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>Le mode ICM exige les tapis d’OOP et d’IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>Le mode ICM exige des gains</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>Le mode ICM exige des tapis pour toutes les places payées</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Les tapis ICM ne peuvent pas être négatifs</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Les tapis ICM dépassent la plage de jetons</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Street inconnue</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Tailles : élément non valide « % ». Utilisez des nombres comme « 33, 75 » ou « 33%, 75% »</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>Le nombre entier est hors limites</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>Le nombre de streets d’une taille géométrique doit être positif</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>Un plafond de relances ne vaut que pour les relances</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>Un plafond de relances doit se terminer par « r »</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>Un plafond de relances doit être positif</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Taille de mise vide</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Une relance relative (x) n’est pas permise ici</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Une relance relative doit dépasser 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>La range d’un joueur est vide une fois les cartes du board retirées</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Longueur de motif de combo non valide</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>Le premier rang doit être &gt;= au second</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Les cartes en double ne sont pas permises</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Combo vide</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Suffixe suited/offsuit non valide</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Une paire ne peut pas avoir de suffixe suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Une paire ne peut être ni suited ni offsuit</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>Le poids est vide</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>Le poids contient des caractères non valides</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>Le poids doit être compris dans [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited et offsuit mélangés dans un intervalle</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Expression de range non prise en charge</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Un « + » final est attendu</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Expression de range manquante</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Les cartes doivent être différentes</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Les cartes du flop doivent être définies</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>Le flop contient une carte absente du jeu choisi</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Les cartes du flop doivent être différentes</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>La carte du turn est absente du jeu choisi</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>La carte du turn est déjà sur le flop</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>La carte de la river est absente du jeu choisi</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>La carte de la river est déjà sur le board</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Pas de river sans turn</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Caractère de rang non valide</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Caractère de couleur non valide</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Une carte s’écrit avec deux caractères</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>Le flop doit contenir exactement trois cartes</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Une main de départ ne peut pas contenir deux fois la même carte</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Les résultats du projet sont endommagés : "%1" manque.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>L’arbre des résultats du projet est endommagé : il n’a aucun nœud.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Les réglages de résolution du projet ne peuvent pas être résolus : %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Les nœuds enregistrés du projet sont endommagés : au nœud %1, "%2" manque ou n’a pas le bon type.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Les nœuds enregistrés du projet sont endommagés : le nœud %1 ne peut pas avoir "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Les réglages de résolution du projet sont endommagés : « %1 » (%2) n’a pas le bon type.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Les réglages de résolution du projet sont endommagés : « %1 » (%2) ne peut pas valoir %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Les réglages de résolution du projet sont endommagés : « %1 » (%2) ne peut pas valoir %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>La configuration du spot du projet est endommagée : « %1 » (%2) ne peut pas valoir %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Les réglages de résolution du projet ne correspondent pas à ses résultats : ils n’ont pas été résolus avec « %1 » (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Les nœuds enregistrés du projet ne correspondent pas à son arbre des résultats : le nœud %1 ne peut pas avoir "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>L’arbre des résultats du projet enfreint les règles du jeu : le nœud %1 ne peut pas avoir "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Les réglages de résolution du projet sont endommagés : « %1 » n’a pas le bon type.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>L’arbre des résultats du projet est endommagé : il décrit %n nœud mais donne des actions pour %1.</numerusform>
                <numerusform>L’arbre des résultats du projet est endommagé : il décrit %n nœuds mais donne des actions pour %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Pas prêt : « %1 » (%2) ne peut pas valoir %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Pas prêt : « %1 » (%2) n’a pas le bon type.</translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>URL de fichier non valide.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Seuls les fichiers locaux sont pris en charge.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Chemin de fichier vide.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>Le fichier n'existe pas.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Impossible d'ouvrir le fichier : ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>Le fichier est trop volumineux (%1 octets ; la limite est de %2 octets).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>le fichier existant est protégé en écriture</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>écriture incomplète</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Pas prêt : %1 ne peuvent pas dépasser %2 au total.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Les réglages de résolution du projet sont endommagés : %1 ne peuvent pas dépasser %2 au total.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>L’arbre des résultats du projet enfreint les règles du jeu : le nœud %1 ne distribue pas %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>« %1 » (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>Le fichier n'est pas un texte.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>Le fichier ne contient aucun projet</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Pas prêt : le solveur ne peut pas lire la range OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Pas prêt : le solveur ne peut pas lire la range IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Pas prêt : le board bloque toutes les mains de la range OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Pas prêt : le board bloque toutes les mains de la range IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Pas prêt : range OOP : « %1 » : séparez les mains par des virgules</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Pas prêt : range IP : « %1 » : séparez les mains par des virgules</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>L'adresse de mise à jour n'est pas configurée.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Échec de la vérification des mises à jour : %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Réponse de mise à jour invalide (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Aucune adresse de téléchargement disponible.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Impossible de créer le fichier de téléchargement.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Échec du téléchargement : %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Impossible de finaliser le fichier téléchargé (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Aucune mise à jour téléchargée n'est prête à être installée.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Aucune mise à jour disponible.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>le serveur %1 n’a pas répondu à temps</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>le serveur %1 est introuvable</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>le serveur %1 a refusé la connexion</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>la connexion au serveur %1 a été interrompue</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>aucune connexion au serveur %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>impossible d’établir une connexion sécurisée avec le serveur %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>le serveur %1 a répondu par une erreur (HTTP %2)</translation>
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
            <translation>%1 combos</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1 % d'équité</translation>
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
            <translation>Miser %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Relancer %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Miser</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Relancer</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Parole</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Suivre</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Se coucher</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>Tapis</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Donne</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Nœud final</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pot : %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Fréq. : %1 %</translation>
        </message>
        <message>
            <source>EV: %1</source>
            <translation>EV : %1</translation>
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
            <translation>Effacer</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>p. ex. AA, KK, AKs, QQ+ ou 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n main</numerusform>
                <numerusform>%n mains</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Résoudre</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Résultats</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Démarrez un nouveau projet (ou chargez-en un) depuis l’accueil pour activer Projet</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Renseignez le board, les ranges et les tailles de mise pour activer Résoudre</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Lancez une résolution pour activer Résultats</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalisation</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Initialisation</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite d’itérations atteinte : %1 pour un objectif de %2</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Résoudre</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Résultats</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Vue d’ensemble et actions rapides</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, ranges, arbre</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Lancer le solveur</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Parcourir les stratégies</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solveur de poker</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nouvelle résolution</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Résolution rapide</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importer une range</translation>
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
            <translation>janv.</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>févr.</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mars</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>avr.</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>juin</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>juil.</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>août</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>sept.</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>oct.</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov.</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>déc.</translation>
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
            <translation>jeu</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>ven</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sam</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>dim</translation>
        </message>
        <message>
            <source> (future)</source>
            <translation> (à venir)</translation>
        </message>
        <message>
            <source>Solves: %1</source>
            <translation>Résolutions : %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Itér. moy. : %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Exploit. moy. : %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
Du jour : %2
Total : %3
Durée moy. : %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Échec de l'enregistrement</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Impossible d'enregistrer le projet dans %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Échec de l'ouverture</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Impossible d'ouvrir le projet %1.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponibles</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (%2 libres)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Enregistrer le projet</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Projet Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Effacer les statistiques Jeu contre solution</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Effacer toutes les statistiques Jeu contre solution (aujourd'hui + total) ?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Un solveur de hold'em moderne et performant</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Ouvrir un fichier</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Actions rapides</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Configurer board, ranges et arbre</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Utiliser les réglages par défaut</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Charger depuis un fichier</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Jeu contre solution</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Mains (aujourd'hui / total)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Précision (aujourd'hui / total)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Perte d'EV moy. (aujourd'hui / total)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Historique des résolutions</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Résolutions au total</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Résolutions cette semaine</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Durée moyenne</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Threads</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Résolutions dans le temps</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Quotidien</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Aucune résolution pour l'instant</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Activité de résolution</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>6 derniers mois</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Les statistiques d’entraînement n’ont pas pu être enregistrées : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>La dernière résolution n’a pas été enregistrée : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Les statistiques d’entraînement n’ont pas pu être enregistrées : une autre fenêtre de Varnholt était occupée avec les paramètres.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Les statistiques d’entraînement n’ont pas pu être enregistrées : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>La dernière résolution n’a pas été enregistrée : une autre fenêtre de Varnholt était occupée avec les paramètres.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>La dernière résolution n’a pas été enregistrée : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>Les statistiques d’entraînement n’ont pas été effacées : une autre fenêtre de Varnholt était occupée avec les paramètres. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>Les statistiques d’entraînement n’ont pas été effacées : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Rétablir les valeurs par défaut</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Enregistrer les paramètres</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Installer la mise à jour ?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>Le programme d'installation téléchargé sera ouvert avec l'application par défaut de votre système. Continuer ?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt va télécharger la version %1 puis ouvrir le programme d'installation avec l'application par défaut de votre système. Continuer ?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Mode sombre</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Utiliser le jeu de couleurs sombre dans toute l'interface</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Changer la langue de l'application (effet immédiat)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Couleur d'accent</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Personnaliser la couleur de mise en valeur (boutons, accents, trèfles/check).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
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
            <translation>Licences</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Les mentions de tiers et les textes de licence se trouvent dans le dossier « licenses » à côté de l'exécutable.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Ouvrir le dossier des licences</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Ouvrir les mentions</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Version actuelle : %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnue</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Dernière vérification : %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Mise à jour disponible : %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Aucune mise à jour disponible.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Téléchargée</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Téléchargement : %1 %</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Téléchargement…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Vérification...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Mise à jour…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Installer la mise à jour</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Exécution (liaison dynamique)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>La couleur de mise en évidence des boutons et des repères. Les trèfles la prennent aussi, sauf si elle ressemblait à une autre couleur.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>L’apparence n’a pas été enregistrée : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Cette langue s’applique jusqu’à la fermeture de Varnholt : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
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
            <translation>OOP : pas de donk bet au flop</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP : pas de donk bet au turn</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP : pas de donk bet à la river</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP : ajouter un all-in au flop</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP : ajouter un all-in au turn</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP : ajouter un all-in à la river</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP : ajouter un all-in au flop</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP : ajouter un all-in au turn</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP : ajouter un all-in à la river</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP : ajouter un all-in si jam &lt; %1% du pot</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP : ajouter un all-in si jam &lt; %1% du pot</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Itérations %1 • Cible %2% (≈ %3) • Threads %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Prêt à résoudre</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Démarrage du solveur…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Initialisation…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Finalisation…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Itération %1 | exploitabilité=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalisation</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Fenêtre %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Itérations : %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Mesure...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Résoudre</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Lancez le solveur CFR et suivez sa progression en temps réel.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Street</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Pot / Tapis</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cible</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (plafond %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Tailles de mise</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Options activées</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Commandes</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Résolution...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Lancer la résolution</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Voir les résultats →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Calcul</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Threads CPU utilisés</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progression</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Le solveur a terminé ses itérations et finalise maintenant les résultats.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Mesures</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Écoulé</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Restant</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Exploitabilité</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Exécutions récentes</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Aucune exécution — cliquez sur Lancer la résolution pour en enregistrer une ici.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annulé</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite d’itérations atteinte : %1 pour un objectif de %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Limite d’itérations</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>Le spot des résultats, résolu à nouveau avec vos verrouillages de nœuds</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Vos modifications de la page Configuration n’en font pas partie. « Lancer la résolution » ou F5 résout le spot tel qu’il est configuré maintenant.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sans rake</translation>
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
                <numerusform>%n threads</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Max, %n thread</numerusform>
                <numerusform>Max, %n threads</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>« %1 » : séparez les mains par des virgules</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>« %1 » n’est pas une main (écrivez AA, AKs, T9o ou AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>« %1 » : écrivez d’abord le rang le plus haut</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>« %1 » : une paire n’est ni assortie ni dépareillée</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>« %1 » contient deux fois la même carte</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>« %1 » : les deux bornes d’un intervalle doivent avoir la même forme</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>« %1 » n’est pas un intervalle que le solveur comprend</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>« %1 » : un poids est un nombre de 0 à 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>« %1 » : un poids doit suivre une main</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>« %1 » : un pourcentage va de 0 à 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Aucune main de ce jeu n’a un poids supérieur à 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>« %1 » n’est pas un nombre entier de jetons supérieur à 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>« %1 » dépasse le tapis maximal de %2 jetons</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Ranges standard</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Ranges de population</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Ranges personnelles</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Tableau</translation>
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
            <translation>Charger</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Paramètres de jeu</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Taille du pot</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Pot de départ</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>ex. 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Tapis effectif</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Tapis OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>ex. 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Tapis IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Gains</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Saisissez les gains de chaque place payée, séparés par des virgules, dans l’ordre du classement. Exemple : 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>ex. 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Autres tapis</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Saisissez, séparés par des virgules, les tapis des autres joueurs uniquement, sans OOP ni IP. Exemple : 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>ex. 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>ex. 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Plafond du rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>ex. 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Exploitabilité visée (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>ex. 0.10</translation>
        </message>
        <message>
            <source>1%</source>
            <translation>1 %</translation>
        </message>
        <message>
            <source>0.5%</source>
            <translation>0.5 %</translation>
        </message>
        <message>
            <source>0.1%</source>
            <translation>0.1 %</translation>
        </message>
        <message>
            <source>OOP Sizing</source>
            <translation>Tailles OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Tailles IP</translation>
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
            <translation>Mises (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Relances (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Ajouter tapis</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Pas de donk</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Copier les réglages OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Ajouter tapis si le jam est inférieur à</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>ex. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% du pot</translation>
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
            <translation>Vider</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Aucune range pour l’instant.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Enregistrer la range actuelle…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importer une range…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Ajouter un dossier…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Supprimer la sélection…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Poids</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>ex. AA, KK, AKs, QQ+ ou 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Configuration du projet</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Configuration requise</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM du calcul : %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>RAM disponible : %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Passer au calcul →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Choisir une carte</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carte du turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carte de la river</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Carte du flop</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Retirer la carte</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Variante de jeu</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Passer au Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Passer au Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Modèle d’utilité</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Passer au cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Passer à l’ICM</translation>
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
            <translation>3-bet de %1 contre 4-bet de %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 contre 3-bet de %2</translation>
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
            <translation>Cold call sur 3b</translation>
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
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Ajouter un dossier (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Ajouter un dossier (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Voulez-vous vraiment supprimer ce profil enregistré ?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Bomb pot</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Suivre</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>Suivre 3b</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>Suivre 4b</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Suivre une relance</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Checker derrière</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Choisissez un profil enregistré :</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Supprimer la range</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Supprimer le profil de réglages</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Extrêmement large</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Se coucher</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Nom du dossier :</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Tête-à-tête</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importer une range</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Échec de l’importation : %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Échec de l’importation : le fichier ne contient aucune main reconnaissable.</translation>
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
            <translation>Limp-suivre</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Charger un profil de réglages</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Large agressif</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Reg plus large</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maniaque</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Nom de cette range :</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sans rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Aucune range à importer.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Aucun profil enregistré pour l’instant.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Autres</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Surfoldeur</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Passif</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Passif large</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Passif neutre</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Passif serré</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Veuillez saisir un nom.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Veuillez choisir un profil.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Nom du profil :</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Texte de range (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Enregistrer la range IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Enregistrer la range OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Enregistrer le profil de réglages</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>LAG standard</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Action irréversible.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Reg plus serré</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Regs plus faibles</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>p. ex. 100bb sans rake (rapide)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>p. ex. open BTN (perso)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>p. ex. BTN contre BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>p. ex. BTN contre BB (par défaut)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>erreur inconnue</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>contre RFI de %1</translation>
        </message>
        <message>
            <source>vs 3bet</source>
            <translation>contre 3-bet</translation>
        </message>
        <message>
            <source>vs 4bet</source>
            <translation>contre 4-bet</translation>
        </message>
        <message>
            <source>vs RFI</source>
            <translation>contre RFI</translation>
        </message>
        <message>
            <source>Sizes in % of the pot, separated by commas; "," alone means none</source>
            <translation>Tailles en % du pot, séparées par des virgules ; « , » seul signifie aucune</translation>
        </message>
        <message>
            <source>33 or ,</source>
            <translation>33 ou ,</translation>
        </message>
        <message>
            <source>75 or ,</source>
            <translation>75 ou ,</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Voulez-vous vraiment supprimer ce dossier ?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Voulez-vous vraiment supprimer cette range ?</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Cela supprimera aussi %n élément. Action irréversible.</numerusform>
                <numerusform>Cela supprimera aussi %n éléments. Action irréversible.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Illisible, laissé de côté : %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Absent du Short Deck, laissé de côté : %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>et %1 de plus</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>Le profil n’a pas été enregistré : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>La range n’a pas été enregistrée : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>Le dossier n’a pas été enregistré : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Rien n’a été supprimé : le dossier ou le fichier des paramètres n’est pas accessible en écriture.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Une autre fenêtre de Varnholt est occupée avec les paramètres. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Supprimer le dossier</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>Le board bloque toutes les mains de cette range</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>Le profil n’a pas été enregistré : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>La range n’a pas été enregistrée : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>Le dossier n’a pas été enregistré : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Rien n’a été supprimé : le fichier des paramètres ne peut pas être lu.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Arbre de jeu</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Distribuer %1</translation>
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
            <translation>Actions disponibles</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Vue de la stratégie</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>À %1 de jouer</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Distributions</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Vue des ranges</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Jouer contre la solution</translation>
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
            <translation>Exploitabilité</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Fréquences des actions</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Pot</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Tapis (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>À suivre</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Rake prélevé</translation>
        </message>
        <message>
            <source>SPR</source>
            <translation>SPR</translation>
        </message>
        <message>
            <source>Pot odds</source>
            <translation>Cote du pot</translation>
        </message>
        <message>
            <source>Strategy by Hand</source>
            <translation>Stratégie par main</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Mode standard</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Mode verrouillage de nœud</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Catégories</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>%1 affichées</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Détails des mains</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Rechercher (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Chargement des combinaisons…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Aucune combinaison à afficher pour ce nœud.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filtre : %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Aucune combinaison ne correspond aux filtres.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV :</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Aléatoire</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Verrouillage de nœuds</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>Le verrouillage n'est possible que sur les nœuds de décision.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Mixte</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>fréquence</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>fréq.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Réinitialiser les verrous</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Résoudre à nouveau</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Astuce : saisissez les fréquences ci-dessus, puis cliquez sur une main de la matrice pour appliquer la stratégie mixte.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Astuce : choisissez une action ci-dessus, puis cliquez sur une main de la matrice pour la verrouiller.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Équité par main</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV par main</translation>
        </message>
        <message>
            <source>Equity</source>
            <translation>Équité</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Computing distributions…</source>
            <translation>Calcul des distributions…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Distributions indisponibles.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Calcul en cours…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correct</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Faux — meilleure : %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Jouer contre la solution</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Rôle : %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Choisissez un rôle pour commencer</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Jouer OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Jouer les deux</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Jouer IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Nouvelle main</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Arrêter l'exercice</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Exercer ce spot</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Cliquez sur turn/river pour changer</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Historique des mains</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Mains</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Gagnant : %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Gagné : %1   Rake : %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>EV perdue : %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Incorrecte : %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Correcte : %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carte du turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carte de la river</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Meilleure pour OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Meilleure pour IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV contre la solution (cumulée)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Optimal</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Réel</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Main %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Optimal : %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Réel : %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV de la main : %1 (opt.) / %2 (réel)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Parfait</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Égalité</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP : %1    IP : %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>Équité OOP : %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Équité IP : %1</translation>
        </message>
        <message>
            <source>OOP EV: %1</source>
            <translation>EV OOP : %1</translation>
        </message>
        <message>
            <source>IP EV: %1</source>
            <translation>EV IP : %1</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pot : %1</translation>
        </message>
        <message>
            <source>Stack: %1</source>
            <translation>Tapis : %1</translation>
        </message>
        <message>
            <source>Rake: %1</source>
            <translation>Rake : %1</translation>
        </message>
        <message>
            <source>OOP action: %1</source>
            <translation>Action OOP : %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 gagne %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Pot partagé</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Non enregistré dans ce projet — relancez la résolution pour étudier chaque nœud</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Ouvert depuis %1 · nœuds enregistrés : %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Non enregistré dans ce projet — relancez la résolution pour vous entraîner</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>unités de gain</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV par main, en unités de gain</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP : %1 unités de gain</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP : %1 unités de gain</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Aucune main de la range de l'adversaire ne va avec cette carte. Choisissez une autre carte.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Choisir la carte du turn</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Choisir la carte de la river</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Les distributions sont tirées de la résolution elle-même, qu'un fichier de projet ne conserve pas : relancez la résolution pour les tracer.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Les meilleures cartes demandent une nouvelle résolution : un fichier de projet ne conserve pas les EV qui servent à les classer.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n main</numerusform>
                <numerusform>%n mains</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n option</numerusform>
                <numerusform>%n options</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Carte aléatoire du turn</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Carte aléatoire de la river</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Cliquez sur le turn pour le changer</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Cliquez sur la river pour la changer</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Remplacer le fichier ?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>Le dossier de « %1 » n’existe pas.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>« %1 » n’existe pas.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>« %1 » est un dossier.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Dossier parent</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Dossier personnel</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>Aucun fichier correspondant dans ce dossier</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Nom de fichier ou chemin</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Nom de fichier ou chemin à ouvrir</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>« %1 » existe déjà. Le remplacer ?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Tailles de mise OOP au flop</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Tailles de relance OOP au flop</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Tailles de mise OOP au turn</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Tailles de relance OOP au turn</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Tailles de mise OOP au river</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Tailles de relance OOP au river</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Tailles de mise IP au flop</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Tailles de relance IP au flop</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Tailles de mise IP au turn</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Tailles de relance IP au turn</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Tailles de mise IP au river</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Tailles de relance IP au river</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>Le board doit avoir 3, 4 ou 5 cartes, chacune avec un rang et une couleur</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>Le board contient deux fois la même carte</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 sont vides — saisissez des tailles, ou « , » pour aucune</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>La range OOP ne contient aucune main</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>La range IP ne contient aucune main</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>Le pot de départ doit être supérieur à 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>Le tapis effectif doit être supérieur à 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>Le tapis OOP doit valoir au moins un jeton entier</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>Le tapis IP doit valoir au moins un jeton entier</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Gains ICM : indiquez des gains en jetons entiers, pas plus de places que de joueurs</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Autres tapis : jetons entiers, séparés par des virgules</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Pas assez de mémoire libre pour ce spot</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Estimation de la mémoire nécessaire à ce spot…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Commencez d’abord un projet</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 enregistré</translation>
        </message>
        <message>
            <source>OOP: %1</source>
            <translation>OOP : %1</translation>
        </message>
        <message>
            <source>IP: %1</source>
            <translation>IP : %1</translation>
        </message>
        <message>
            <source>Some values were not loaded</source>
            <translation>Certaines valeurs n’ont pas été chargées</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Ces valeurs du projet sont hors de ce que leurs champs acceptent ; chaque champ garde sa valeur par défaut.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>La mémoire nécessaire à ce spot ne peut pas être estimée : %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Une résolution est en cours. L'arrêter et fermer ?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Arrêter et fermer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>La carte %1 du board n’est pas dans le short deck (6 à A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 doit être un nombre entier de %2 à %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 doit être compris entre %2 et %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 ne peuvent pas dépasser %2 au total</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Ces valeurs du profil sont hors de ce que leurs champs acceptent et n’ont pas été chargées.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>La taille du pot doit être supérieure à 0</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>Range OOP : %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>Range IP : %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>Range OOP : le board bloque toutes les mains</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Range IP : le board bloque toutes les mains</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Enregistrer le projet en cours ?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>Le projet en cours contient des résultats ou des modifications de configuration non enregistrés. Les enregistrer avant de continuer ?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Enregistrer…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Hors limites : de %1 à %2. %3 conservé.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Aucun signe admis. %1 conservé.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Nombres entiers uniquement. %1 conservé.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Trop de décimales : %1 au plus. %2 conservé.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>Ce n’est pas un nombre. %1 conservé.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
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
            <translation>Préflop</translation>
        </message>
    </context>
</TS>
