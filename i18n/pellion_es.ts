<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>escalera de color</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>póker</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>color</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>escalera</translation>
        </message>
        <message>
            <source>set</source>
            <translation>set (trío con pareja)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>trío</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>doble pareja</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>pareja alta</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>sobrepareja</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>pareja media</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>pareja baja</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>pareja seca</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>proyecto de color</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>proyecto de color fallido</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>proyecto de escalera abierto</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>proyecto de escalera abierto fallido</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>proyecto de escalera interno</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>proyecto de escalera interno fallido</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>proyecto de color backdoor</translation>
        </message>
        <message>
            <source>air</source>
            <translation>aire</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Iniciando...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>No está listo: introduce primero un board válido</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>No está listo: selecciona al menos una mano en ambos rangos</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>No está listo: completa los tamaños de apuesta de OOP e IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>No hay suficiente RAM para resolver (tras borrar los resultados anteriores)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Ya está en ejecución</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Cancelando...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | iter. %2 | expl.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>La resolución falló: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>No hay configuración previa (resuelve una vez primero)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>URL de archivo no válida o no local</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Ruta de archivo vacía</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>No se pudo abrir el archivo</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>No se pudo abrir el archivo: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>No se pudo guardar el archivo: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>JSON no válido</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Formato de proyecto no reconocido</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Versión de proyecto no compatible</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Proyecto cargado (%1 nodos de estrategia, %2 nodos de combos)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>No se pudo convertir el proyecto a JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>No se pudo escribir el archivo: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>El proyecto es demasiado grande para guardarlo: un archivo de proyecto puede ocupar como máximo %1 MB.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>«%1» no es un tamaño</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>«%1» solo vale como tamaño de subida</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>El spot no tiene árbol que resolver</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Los resultados del proyecto están dañados: "%1" tiene un tipo incorrecto.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Los resultados del proyecto están dañados: "%1" no puede ser %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>El árbol de resultados del proyecto está dañado: en el nodo %1, "%2" falta o tiene un tipo incorrecto.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>El árbol de resultados del proyecto está dañado: el nodo %1 no puede tener "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>El árbol de resultados del proyecto está dañado: el nodo %1 apunta al nodo %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Deteniendo la resolución anterior…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>La resolución anterior aún no se ha detenido. Vuelve a iniciarla en un momento.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>No se puede leer un número entero en «%1»</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>No se puede leer un número en «%1»</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Tamaños: elemento no válido «%1»</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Rango porcentual no válido «%1» (se espera algo como «50%»)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Árbol de apuestas demasiado grande: más de %1 nodos</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Árbol de apuestas demasiado profundo: más de %1 niveles</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Un peso de un rango no es un número</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>El board debe incluir al menos un flop (6 caracteres, p. ej. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>El bote inicial debe ser mayor que cero</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>El stack efectivo no puede ser negativo</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>El bote y los stacks superan el rango de fichas</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>El modo ICM requiere los stacks de OOP e IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>El modo ICM requiere premios</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>El modo ICM requiere stacks para todos los puestos premiados</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Los stacks ICM no pueden ser negativos</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Los stacks ICM superan el rango de fichas</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Calle desconocida</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Tamaños: elemento no válido «%». Usa números como «33, 75» o «33%, 75%»</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>El número entero está fuera de rango</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>El número de calles de un tamaño geométrico debe ser positivo</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>El límite de raises solo vale para raises</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>El límite de raises debe terminar en «r»</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>El límite de raises debe ser positivo</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Tamaño de apuesta vacío</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Un raise relativo (x) no está permitido aquí</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Un raise relativo debe superar 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>El rango de un jugador queda vacío al quitar las cartas del board</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Longitud de patrón de combo no válida</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>El primer rango debe ser &gt;= que el segundo</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>No se permiten cartas repetidas</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Combo vacío</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Sufijo de suited/offsuit no válido</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Una pareja no puede llevar sufijo de suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Una pareja no puede ser suited ni offsuit</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>El peso está vacío</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>El peso contiene caracteres no válidos</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>El peso debe estar en [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited y offsuit mezclados en un intervalo</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Expresión de rango no admitida</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Se esperaba un «+» al final</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Falta la expresión de rango</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Las cartas deben ser distintas</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Las cartas del flop deben estar definidas</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>El flop contiene una carta que no está en la baraja elegida</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Las cartas del flop deben ser distintas</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>La carta del turn no está en la baraja elegida</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>La carta del turn ya está en el flop</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>La carta del river no está en la baraja elegida</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>La carta del river ya está en el board</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>No puede haber river sin turn</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Carácter de rango no válido</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Carácter de palo no válido</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Una carta se escribe con dos caracteres</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>El flop debe tener exactamente tres cartas</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Una mano inicial no puede repetir una carta</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Los resultados del proyecto están dañados: falta "%1".</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>El árbol de resultados del proyecto está dañado: no tiene nodos.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Los ajustes de resolución del proyecto no se pueden resolver: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Los nodos guardados del proyecto están dañados: en el nodo %1, "%2" falta o tiene un tipo incorrecto.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Los nodos guardados del proyecto están dañados: el nodo %1 no puede tener "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Los ajustes de resolución del proyecto están dañados: «%1» (%2) tiene un tipo incorrecto.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Los ajustes de resolución del proyecto están dañados: «%1» (%2) no puede ser %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Los ajustes de resolución del proyecto están dañados: «%1» (%2) no puede ser %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>La configuración del spot del proyecto está dañada: «%1» (%2) no puede ser %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Los ajustes de resolución del proyecto no coinciden con sus resultados: no se resolvieron con «%1» (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Los nodos guardados del proyecto no coinciden con su árbol de resultados: el nodo %1 no puede tener "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>El árbol de resultados del proyecto infringe las reglas del juego: el nodo %1 no puede tener "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Los ajustes de resolución del proyecto están dañados: «%1» tiene un tipo incorrecto.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>No está listo: «%1» (%2) no puede ser %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>No está listo: «%1» (%2) tiene un tipo incorrecto.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>El árbol de resultados del proyecto está dañado: describe %n nodo pero enumera acciones para %1.</numerusform>
                <numerusform>El árbol de resultados del proyecto está dañado: describe %n nodos pero enumera acciones para %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>URL de archivo no válida.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Solo se admiten archivos locales.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Ruta de archivo vacía.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>El archivo no existe.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>No se pudo abrir el archivo: no es un archivo normal</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>El archivo es demasiado grande (%1 bytes; el límite es %2 bytes).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>el archivo existente está protegido contra escritura</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>escritura incompleta</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>No está listo: %1 no pueden sumar más de %2.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Los ajustes de resolución del proyecto están dañados: %1 no pueden sumar más de %2.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>El árbol de resultados del proyecto infringe las reglas del juego: el nodo %1 no reparte %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>«%1» (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>El archivo no es de texto.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>El archivo no contiene ningún proyecto</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>No está listo: el solver no puede leer el rango OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>No está listo: el solver no puede leer el rango IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>No está listo: el board bloquea todas las manos del rango OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>No está listo: el board bloquea todas las manos del rango IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>No está listo: rango OOP: “%1”: separa las manos con comas</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>No está listo: rango IP: “%1”: separa las manos con comas</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>La URL de actualización no está configurada.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Error al buscar actualizaciones: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Respuesta de actualización no válida (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>No hay URL de descarga disponible.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>No se pudo crear el archivo de descarga.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>La descarga falló: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>No se pudo finalizar el archivo descargado (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>No hay ninguna actualización descargada lista para instalar.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>No hay ninguna actualización disponible.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>el servidor %1 no respondió a tiempo</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>no se encontró el servidor %1</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>el servidor %1 rechazó la conexión</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>se interrumpió la conexión con el servidor %1</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>sin conexión con el servidor %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>no se pudo establecer una conexión segura con el servidor %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>el servidor %1 respondió con un error (HTTP %2)</translation>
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
            <translation>%1% de equity</translation>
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
            <translation>Apostar %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Subir %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Apostar</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Pasar</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Igualar</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Retirarse</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Reparto</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Nodo final</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Bote: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Frec.: %1%</translation>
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
            <translation>Rango</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>p. ej., AA, KK, AKs, QQ+ o 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mano</numerusform>
                <numerusform>%n manos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Resultados</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Inicia un proyecto nuevo (o carga uno) desde Inicio para activar Proyecto</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Completa el board, los rangos y los tamaños para activar Resolver</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Ejecuta una resolución para activar Resultados</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizando</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Iniciando</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicializando</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Resolviendo</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Límite de iteraciones alcanzado: %1 de objetivo %2</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Resultados</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Resumen y acciones rápidas</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, rangos, árbol</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Ejecutar el solver</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Explorar estrategias</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solver de póker</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nueva resolución</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Resolución rápida</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importar rango</translation>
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
            <translation>ene</translation>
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
            <translation>abr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>may</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>ago</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>sept</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>oct</translation>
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
            <translation>mié</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>jue</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>vie</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sáb</translation>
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
            <translation>Resoluciones: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Iter. medias: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Explot. media: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
Diarias: %2
Total: %3
Duración media: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Error al guardar</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>No se pudo guardar el proyecto en %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Error al abrir</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>No se pudo abrir el proyecto %1.</translation>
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
            <translation>Guardar proyecto</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Proyecto de Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Abrir proyecto</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Borrar estadísticas de Juego vs. solución</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>¿Borrar todas las estadísticas de Juego vs. solución (hoy + total)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Un solver de hold'em moderno y de alto rendimiento</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Abrir archivo</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Acciones rápidas</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Configurar board, rangos y árbol</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Ajustes predeterminados</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Cargar desde archivo</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Juego vs. solución</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Manos (hoy / total)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Precisión (hoy / total)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Pérdida de EV media (hoy / total)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Historial de resoluciones</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Resoluciones totales</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Resoluciones esta semana</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Duración media</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Hilos</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memoria</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Resoluciones en el tiempo</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Diario</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Aún no hay resoluciones</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Actividad de resolución</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Últimos 6 meses</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>No se pudieron guardar las estadísticas de práctica: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>La última resolución no se registró: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>No se pudieron guardar las estadísticas de práctica: otra ventana de Varnholt estaba ocupada con los ajustes.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>No se pudieron guardar las estadísticas de práctica: no se puede leer el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>La última resolución no se registró: otra ventana de Varnholt estaba ocupada con los ajustes.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>La última resolución no se registró: no se puede leer el archivo de ajustes.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>No se borraron las estadísticas de práctica: otra ventana de Varnholt estaba ocupada con los ajustes. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>No se borraron las estadísticas de práctica: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Restablecer valores predeterminados</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Guardar ajustes</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>¿Instalar la actualización?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>El instalador descargado se abrirá con la aplicación predeterminada del sistema. ¿Continuar?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt descargará la versión %1 y después abrirá el instalador con la aplicación predeterminada del sistema. ¿Continuar?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Modo oscuro</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Usar el esquema de colores oscuro en toda la interfaz</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Cambiar el idioma de la aplicación (se aplica al instante)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Personalizar el color de resalte de la aplicación (botones, acentos, tréboles/pasar).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>oneTBB</source>
            <translation>oneTBB</translation>
        </message>
        <message>
            <source>Threading</source>
            <translation>Multihilo</translation>
        </message>
        <message>
            <source>Apache 2.0</source>
            <translation>Apache 2.0</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Licencias</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Los avisos de terceros y los textos de licencia se incluyen en la carpeta «licenses» junto al ejecutable.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Abrir carpeta de licencias</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Abrir avisos</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Versión actual: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocida</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Última comprobación: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Actualización disponible: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>No hay actualizaciones disponibles.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Descargada</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Descargando: %1 %</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Descargando…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Comprobando...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Actualizando…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Instalar actualización</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Tiempo de ejecución (enlace dinámico)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>El color de resalte de botones y marcas. Los tréboles también lo toman, salvo que se parezca a otro palo.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>La apariencia no se guardó: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Este idioma se aplica hasta que se cierre Varnholt: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Máx., 1 hilo</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 hilo</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: sin donk bet en el flop</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: sin donk bet en el turn</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: sin donk bet en el river</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: añadir all-in en el flop</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: añadir all-in en el turn</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: añadir all-in en el river</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: añadir all-in en el flop</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: añadir all-in en el turn</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: añadir all-in en el river</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: añadir all-in si el jam &lt; %1% del bote</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: añadir all-in si el jam &lt; %1% del bote</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iteraciones %1 • Objetivo %2% (≈ %3) • Hilos %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Listo para resolver</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminado</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Iniciando el solver…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Inicializando…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Finalizando…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Iteración %1 | explotabilidad=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizando</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En curso</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Ventana %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iteraciones: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Midiendo...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Ejecuta el solver CFR y sigue el progreso en tiempo real.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Calle</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Bote / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Objetivo</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (tope %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Tamaños de apuesta</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Opciones activas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Controles</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Resolviendo...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Iniciar resolución</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Ver resultados →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Cómputo</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Hilos de CPU usados</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progreso</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>El solver ha terminado de iterar y ahora está finalizando los resultados.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Métricas</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Transcurrido</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Restante</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Explotabilidad</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Ejecuciones recientes</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Aún no hay ejecuciones — pulsa Iniciar resolución para registrar una aquí.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Completado</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Límite de iteraciones alcanzado: %1 de objetivo %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Límite de iteraciones</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>El spot de los resultados, vuelto a resolver con tus bloqueos de nodo</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Tus cambios en la página Configuración no forman parte de él. «Iniciar resolución» o F5 resuelve el spot tal como está configurado ahora.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sin rake</translation>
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
                <numerusform>%n hilo</numerusform>
                <numerusform>%n hilos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Máx., %n hilo</numerusform>
                <numerusform>Máx., %n hilos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>“%1”: separa las manos con comas</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>“%1” no es una mano (escribe AA, AKs, T9o o AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>“%1”: escribe primero el rango más alto</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>“%1”: una pareja no es suited ni offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>“%1” contiene la misma carta dos veces</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>“%1”: ambos extremos del intervalo necesitan la misma forma</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>“%1” no es un intervalo que el solver entienda</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>“%1”: un peso es un número de 0 a 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>“%1”: un peso necesita una mano delante</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>“%1”: un porcentaje va de 0 a 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Ninguna mano de esta baraja tiene un peso mayor que 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>“%1” no es un número entero de fichas mayor que 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>“%1” supera el stack máximo de %2 fichas</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Rangos estándar</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Rangos de población</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Rangos propios</translation>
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
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Ajustes de la partida</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Tamaño del bote</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Bote inicial</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>p. ej., 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Stack efectivo</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Stack OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>p. ej., 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Stack IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Premios</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Introduce los premios de cada puesto pagado, separados por comas y en orden de clasificación. Ejemplo: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>p. ej., 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Otros stacks</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Introduce, separados por comas, solo los stacks de los demás jugadores, sin OOP ni IP. Ejemplo: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>p. ej., 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>p. ej., 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Tope de rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>p. ej., 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Explotabilidad objetivo (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>p. ej., 0.10</translation>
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
            <translation>Tamaños OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Tamaños IP</translation>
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
            <translation>Apuestas (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Subidas (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Añadir all-in</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Sin donk</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Copiar ajustes de OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Añadir all-in si el jam es menor que</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>p. ej. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% del bote</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>Rango OOP</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>Rango IP</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Vaciar</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Aún no hay rangos.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Guardar el rango actual…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importar rango…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Añadir carpeta…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Eliminar selección…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>p. ej., AA, KK, AKs, QQ+ o 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Configuración del proyecto</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Falta configurar</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM para resolver: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>RAM disponible: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Continuar a resolver →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Elegir carta</translation>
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
            <translation>Quitar carta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Variante de juego</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Cambiar a Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Cambiar a Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Modelo de utilidad</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Cambiar a cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Cambiar a ICM</translation>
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
            <translation>3-bet de %1 vs 4-bet de %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 vs 3-bet de %2</translation>
        </message>
        <message>
            <source>100nl rake</source>
            <translation>Rake de NL100</translation>
        </message>
        <message>
            <source>200nl rake</source>
            <translation>Rake de NL200</translation>
        </message>
        <message>
            <source>3b</source>
            <translation>3b</translation>
        </message>
        <message>
            <source>3b cold call</source>
            <translation>Cold call a 3b</translation>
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
            <translation>Rake de NL500</translation>
        </message>
        <message>
            <source>50nl rake</source>
            <translation>Rake de NL50</translation>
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
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Añadir carpeta (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Añadir carpeta (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>¿Seguro que quieres eliminar este perfil guardado?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Bomb pot</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Pagar</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>Pagar 3b</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>Pagar 4b</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Pagar subida</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Pasar detrás</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Elige un perfil guardado:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Eliminar rango</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Eliminar perfil de ajustes</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Extremadamente loose</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Retirarse</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Nombre de la carpeta:</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Heads-up</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importar rango</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Error al importar: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Error al importar: el archivo no contiene manos reconocibles.</translation>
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
            <translation>Limp-pagar</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Cargar perfil de ajustes</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Loose agresivo</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Reg más loose</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maníaco</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Nombre del rango:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sin rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>No hay ningún rango que importar.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Aún no hay perfiles guardados.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Otros</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Foldeador excesivo</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Pasivo</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Pasivo loose</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Pasivo neutral</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Pasivo tight</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Introduce un nombre.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Selecciona un perfil.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Nombre del perfil:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Texto de rango (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Guardar rango IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Guardar rango OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Guardar perfil de ajustes</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>LAG estándar</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>No se puede deshacer.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Reg más tight</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Regs más débiles</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>p. ej., 100bb sin rake (rápido)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>p. ej., apertura BTN (propia)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>p. ej., BTN vs BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>p. ej., BTN vs BB (por defecto)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>error desconocido</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>vs RFI de %1</translation>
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
            <translation>Tamaños en % del bote, separados por comas; una sola «,» significa ninguno</translation>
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
            <translation>¿Seguro que quieres eliminar esta carpeta?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>¿Seguro que quieres eliminar este rango?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>No se pudo leer, se omite: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>No existe en Short Deck, se omite: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>y %1 más</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>También se eliminará %n elemento. No se puede deshacer.</numerusform>
                <numerusform>También se eliminarán %n elementos. No se puede deshacer.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>El perfil no se guardó: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>El rango no se guardó: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>La carpeta no se guardó: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>No se eliminó nada: no se puede escribir en la carpeta ni en el archivo de ajustes.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Otra ventana de Varnholt está ocupada con los ajustes. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Eliminar carpeta</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>El board bloquea todas las manos de este rango</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>El perfil no se guardó: no se puede leer el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>El rango no se guardó: no se puede leer el archivo de ajustes.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>La carpeta no se guardó: no se puede leer el archivo de ajustes.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>No se eliminó nada: no se puede leer el archivo de ajustes.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Árbol de juego</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Repartir %1</translation>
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
            <translation>Acciones disponibles</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Vista de estrategia</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>Actúa %1</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Distribuciones</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Vista de rango</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Jugar contra la solución</translation>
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
            <translation>Explotabilidad</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Frecuencias de acciones</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Bote</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Stack (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>Para pagar</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Rake cobrado</translation>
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
            <translation>Estrategia por mano</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Modo estándar</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Modo de bloqueo de nodo</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Categorías</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>%1 mostradas</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Detalles de manos</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Buscar (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Cargando combos…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>No hay combos que mostrar en este nodo.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filtro: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Ningún combo coincide con los filtros.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Aleatoria</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Bloqueo de nodos</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>El bloqueo de nodos solo está disponible en nodos de decisión.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Mixta</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>frecuencia</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>frec.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Quitar bloqueos</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Volver a resolver</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Consejo: introduce arriba las frecuencias y haz clic en una mano de la matriz para aplicar la estrategia mixta.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Consejo: elige arriba una acción y haz clic en una mano de la matriz para bloquearla.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Equity por mano</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV por mano</translation>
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
            <translation>Calculando distribuciones…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Distribuciones no disponibles.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Calculando…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Sin datos</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Incorrecto — mejor: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Jugar contra la solución</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Rol: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Elige un rol para empezar</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Jugar como OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Jugar ambos</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Jugar como IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Otra mano</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Detener ejercicio</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Ejercitar spot</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Haz clic en turn/river para cambiar</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Historial de manos</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Manos</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Ganador: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Ganado: %1   Rake: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>EV perdido: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Incorrecta: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Correcta: %1</translation>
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
            <translation>Mejor para OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Mejor para IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV contra la solución (acumulado)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Óptimo</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Mano %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Óptimo: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Real: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV de la mano: %1 (ópt.) / %2 (real)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Perfecto</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Empate</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP: %1    IP: %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>Equidad OOP: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Equidad IP: %1</translation>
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
            <translation>Bote: %1</translation>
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
            <translation>Acción de OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 gana %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Bote dividido</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>No guardado en este proyecto: vuelve a resolver para estudiar cada nodo</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Abierto desde %1 · nodos guardados: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>No guardado en este proyecto: vuelve a resolver para practicar</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>unidades de premio</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV por mano, en unidades de premio</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP: %1 unidades de premio</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP: %1 unidades de premio</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Ninguna mano del rango del rival es compatible con esta carta. Elige otra carta.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Elige la carta del turn</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Elige la carta del river</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Las distribuciones se calculan a partir de la propia resolución, que un archivo de proyecto no guarda: vuelve a resolver para dibujarlas.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Las mejores cartas requieren volver a resolver: un archivo de proyecto no guarda los EV por los que se eligen.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mano</numerusform>
                <numerusform>%n manos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n opción</numerusform>
                <numerusform>%n opciones</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Carta aleatoria del turn</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Carta aleatoria del river</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Haz clic en el turn para cambiarlo</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Haz clic en el river para cambiarlo</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>¿Reemplazar el archivo?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>La carpeta de «%1» no existe.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>«%1» no existe.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>«%1» es una carpeta.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Subir una carpeta</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Carpeta personal</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>No hay archivos coincidentes en esta carpeta</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Nombre de archivo o ruta</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Nombre de archivo o ruta para abrir</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Tamaños de apuesta OOP en el flop</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Tamaños de subida OOP en el flop</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Tamaños de apuesta OOP en el turn</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Tamaños de subida OOP en el turn</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Tamaños de apuesta OOP en el river</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Tamaños de subida OOP en el river</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Tamaños de apuesta IP en el flop</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Tamaños de subida IP en el flop</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Tamaños de apuesta IP en el turn</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Tamaños de subida IP en el turn</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Tamaños de apuesta IP en el river</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Tamaños de subida IP en el river</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>El board necesita 3, 4 o 5 cartas, cada una con rango y palo</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>El board tiene la misma carta dos veces</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 están vacíos: escribe tamaños o «,» para ninguno</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>El rango OOP no tiene ninguna mano</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>El rango IP no tiene ninguna mano</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>El bote inicial debe ser mayor que 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>El stack efectivo debe ser mayor que 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>El stack OOP debe ser de al menos una ficha entera</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>El stack IP debe ser de al menos una ficha entera</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Premios ICM: indica premios en fichas enteras, sin más puestos que jugadores</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Otros stacks: fichas enteras, separadas por comas</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>No hay suficiente memoria libre para este spot</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Estimando la memoria que necesita este spot…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Primero empieza un proyecto</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 guardado</translation>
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
            <translation>Algunos valores no se cargaron</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Estos valores del proyecto están fuera de lo que admiten sus campos; cada campo conserva su valor predeterminado.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>No se puede estimar la memoria que necesita este spot: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Hay una resolución en curso. ¿Detenerla y cerrar?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Detener y cerrar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>La carta %1 del board no está en la baraja corta (6 a A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 debe ser un número entero de %2 a %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 debe estar entre %2 y %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 no pueden sumar más de %2</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Estos valores del perfil están fuera de lo que admiten sus campos y no se cargaron.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>El tamaño del bote debe ser mayor que 0</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>Rango OOP: %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>Rango IP: %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>Rango OOP: el board bloquea todas las manos</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Rango IP: el board bloquea todas las manos</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>¿Guardar el proyecto actual?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>El proyecto actual tiene resultados o cambios de configuración sin guardar. ¿Guardarlos antes de continuar?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Guardar…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Fuera de rango: de %1 a %2. Se mantiene %3.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>No se admite signo. Se mantiene %1.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Solo números enteros. Se mantiene %1.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Demasiados decimales: como máximo %1. Se mantiene %2.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>No es un número. Se mantiene %1.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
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
