<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>straight flush (sequência de naipe)</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>quadra</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full house (barco)</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>flush (naipe)</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>sequência</translation>
        </message>
        <message>
            <source>set</source>
            <translation>set (trinca com par)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>trinca</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>dois pares</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>par mais alto</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>sobrepar</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>par do meio</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>par mais baixo</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>par seco</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>projeto de flush</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>projeto de flush perdido</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>projeto de sequência aberto</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>projeto de sequência aberto perdido</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>projeto de sequência interno</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>projeto de sequência interno perdido</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>projeto de flush backdoor</translation>
        </message>
        <message>
            <source>air</source>
            <translation>ar</translation>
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
            <translation>Iniciando...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Não está pronto: informe primeiro um board válido</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Não está pronto: selecione pelo menos uma mão nos dois ranges</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Não está pronto: preencha os tamanhos de aposta de OOP e IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>RAM insuficiente para resolver (após limpar os resultados anteriores)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Já em execução</translation>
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
            <translation>Falha na resolução: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Nenhuma configuração anterior (resolva uma vez primeiro)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>URL de arquivo inválida ou não local</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Caminho de arquivo vazio</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Não foi possível abrir o arquivo</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Não foi possível abrir o arquivo: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Não foi possível salvar o arquivo: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>JSON inválido</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Formato de projeto não reconhecido</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Versão de projeto não suportada</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Projeto carregado (%1 nós de estratégia, %2 nós de combos)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Não foi possível converter o projeto para JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>não é um arquivo comum</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Falha ao gravar o arquivo: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>O projeto é grande demais para ser salvo: um arquivo de projeto pode ter no máximo %1 MB.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>“%1” não é um tamanho</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>“%1” só vale como tamanho de aumento</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>O spot não tem árvore para resolver</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Os resultados do projeto estão danificados: "%1" tem o tipo errado.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Os resultados do projeto estão danificados: "%1" não pode ser %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>A árvore de resultados do projeto está danificada: no nó %1, "%2" está ausente ou tem o tipo errado.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>A árvore de resultados do projeto está danificada: o nó %1 não pode ter "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>A árvore de resultados do projeto está danificada: o nó %1 aponta para o nó %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Parando a resolução anterior…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>A resolução anterior ainda não parou. Inicie de novo em instantes.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>Não foi possível ler um número inteiro em “%1”</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>Não foi possível ler um número em “%1”</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Tamanhos: item inválido “%1”</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Range percentual inválido “%1” (esperado algo como “50%”)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Árvore de apostas grande demais: mais de %1 nós</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Árvore de apostas profunda demais: mais de %1 níveis</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Um peso em um range não é um número</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>O board precisa ter pelo menos um flop (6 caracteres, p. ex. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>O pote inicial deve ser maior que zero</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>O stack efetivo não pode ser negativo</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>O pote e os stacks excedem o intervalo de fichas</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>O modo ICM exige os stacks de OOP e IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>O modo ICM exige prêmios</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>O modo ICM exige stacks para todas as posições premiadas</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Os stacks ICM não podem ser negativos</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Os stacks ICM excedem o intervalo de fichas</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Street desconhecida</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Tamanhos: item inválido “%”. Use números como “33, 75” ou “33%, 75%”</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>O número inteiro está fora do intervalo</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>O número de streets de um tamanho geométrico deve ser positivo</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>O limite de raises só vale para raises</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>O limite de raises deve terminar em “r”</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>O limite de raises deve ser positivo</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Tamanho de aposta vazio</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Um raise relativo (x) não é permitido aqui</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Um raise relativo deve ser maior que 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>O range de um jogador fica vazio ao tirar as cartas do board</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Comprimento de padrão de combo inválido</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>O primeiro valor deve ser &gt;= ao segundo</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Cartas repetidas não são permitidas</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Combo vazio</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Sufixo suited/offsuit inválido</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Um par não pode ter sufixo suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Um par não pode ser suited nem offsuit</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>O peso está vazio</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>O peso contém caracteres inválidos</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>O peso deve estar em [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited e offsuit misturados em um intervalo</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Expressão de range não suportada</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Esperava-se um “+” no final</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Falta a expressão de range</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>As cartas devem ser diferentes</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>As cartas do flop precisam estar definidas</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>O flop contém uma carta que não está no baralho escolhido</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>As cartas do flop devem ser diferentes</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>A carta do turn não está no baralho escolhido</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>A carta do turn já está no flop</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>A carta do river não está no baralho escolhido</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>A carta do river já está no board</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Não pode haver river sem turn</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Caractere de valor inválido</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Caractere de naipe inválido</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Uma carta deve ter dois caracteres</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>O flop deve ter exatamente três cartas</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Uma mão inicial não pode repetir uma carta</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Os resultados do projeto estão danificados: "%1" está ausente.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>A árvore de resultados do projeto está danificada: ela não tem nós.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>As configurações de resolução do projeto não podem ser resolvidas: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Os nós salvos do projeto estão danificados: no nó %1, "%2" está ausente ou tem o tipo errado.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Os nós salvos do projeto estão danificados: o nó %1 não pode ter "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>As configurações de resolução do projeto estão danificadas: “%1” (%2) tem o tipo errado.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>As configurações de resolução do projeto estão danificadas: “%1” (%2) não pode ser %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>As configurações de resolução do projeto estão danificadas: “%1” (%2) não pode ser %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>A configuração do spot do projeto está danificada: “%1” (%2) não pode ser %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>As configurações de resolução do projeto não correspondem aos seus resultados: eles não foram resolvidos com “%1” (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Os nós salvos do projeto não correspondem à sua árvore de resultados: o nó %1 não pode ter "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>A árvore de resultados do projeto viola as regras do jogo: o nó %1 não pode ter "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>As configurações de resolução do projeto estão danificadas: “%1” tem o tipo errado.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Não está pronto: “%1” (%2) não pode ser %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Não está pronto: “%1” (%2) tem o tipo errado.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>A árvore de resultados do projeto está danificada: ela descreve %n nó, mas lista ações para %1.</numerusform>
                <numerusform>A árvore de resultados do projeto está danificada: ela descreve %n nós, mas lista ações para %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>URL de arquivo inválida.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Somente arquivos locais são suportados.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Caminho de arquivo vazio.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>O arquivo não existe.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Não foi possível abrir o arquivo: não é um arquivo comum</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>O arquivo é grande demais (%1 bytes; o limite é %2 bytes).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>o arquivo existente está protegido contra gravação</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>gravação incompleta</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Não está pronto: %1 somados não podem passar de %2.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>As configurações de resolução do projeto estão danificadas: %1 somados não podem passar de %2.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>A árvore de resultados do projeto viola as regras do jogo: o nó %1 não distribui %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>“%1” (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>O arquivo não é de texto.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>O arquivo não contém nenhum projeto</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Não está pronto: o solver não consegue ler o range OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Não está pronto: o solver não consegue ler o range IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Não está pronto: o board bloqueia todas as mãos do range OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Não está pronto: o board bloqueia todas as mãos do range IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Não está pronto: range OOP: “%1”: separe as mãos com vírgulas</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Não está pronto: range IP: “%1”: separe as mãos com vírgulas</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>A URL de atualização não está configurada.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Falha ao verificar atualizações: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Resposta de atualização inválida (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Nenhuma URL de download disponível.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Não foi possível criar o arquivo de download.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Falha no download: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Não foi possível finalizar o arquivo baixado (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Nenhuma atualização baixada está pronta para instalar.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Nenhuma atualização disponível.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>o servidor %1 não respondeu a tempo</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>o servidor %1 não foi encontrado</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>o servidor %1 recusou a conexão</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>a conexão com o servidor %1 foi interrompida</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>sem conexão com o servidor %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>não foi possível estabelecer uma conexão segura com o servidor %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>o servidor %1 respondeu com um erro (HTTP %2)</translation>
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
            <translation>Aumentar %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Apostar</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Aumentar</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Passar</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Pagar</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Desistir</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Distribuição</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Nó final</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pote: %1</translation>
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
            <translation>Limpar</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>ex.: AA, KK, AKs, QQ+ ou 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mão</numerusform>
                <numerusform>%n mãos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Preparação</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Inicie um novo projeto (ou carregue um) no Início para habilitar Projeto</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Preencha o board, os ranges e os tamanhos de aposta para habilitar Resolver</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Execute uma resolução para habilitar Resultados</translation>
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
            <translation>Resolvendo</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite de iterações atingido: %1 de meta %2</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Preparação</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Visão geral e ações rápidas</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, ranges, árvore</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Executar o solver</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Explorar estratégias</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solver de pôquer</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nova resolução</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Resolução rápida</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importar range</translation>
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
            <translation>jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>fev</translation>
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
            <translation>mai</translation>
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
            <translation>set</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>out</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dez</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>seg</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>ter</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>qua</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>qui</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>sex</translation>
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
            <translation>Resoluções: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Iter. médias: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Explor. média: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
No dia: %2
Total: %3
Duração média: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Falha ao salvar</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Não foi possível salvar o projeto em %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Falha ao abrir</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Não foi possível abrir o projeto %1.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponíveis</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (%2 livres)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Salvar projeto</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Projeto Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Abrir projeto</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Limpar estatísticas de Jogo vs. solução</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Limpar todas as estatísticas de Jogo vs. solução (hoje + total)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Um solver de hold'em moderno e de alto desempenho</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Abrir arquivo</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Ações rápidas</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Configurar board, ranges e árvore</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Usar as configurações padrão</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Carregar de arquivo</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Jogo vs. solução</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Mãos (hoje / total)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Precisão (hoje / total)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Perda de EV média (hoje / total)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Histórico de resoluções</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Resoluções no total</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Resoluções nesta semana</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Duração média</translation>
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
            <translation>Threads</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memória</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Resoluções ao longo do tempo</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Diário</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Nenhuma resolução ainda</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Atividade de resolução</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Últimos 6 meses</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Não foi possível salvar as estatísticas de prática: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>A última resolução não foi registrada: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Não foi possível salvar as estatísticas de prática: outra janela do Varnholt estava ocupada com as configurações.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Não foi possível salvar as estatísticas de prática: não é possível ler o arquivo de configurações.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>A última resolução não foi registrada: outra janela do Varnholt estava ocupada com as configurações.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>A última resolução não foi registrada: não é possível ler o arquivo de configurações.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>As estatísticas de prática não foram apagadas: outra janela do Varnholt estava ocupada com as configurações. Tente novamente.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>As estatísticas de prática não foram apagadas: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Restaurar padrões</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Salvar configurações</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Instalar a atualização?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>O instalador baixado será aberto com o aplicativo padrão do sistema. Continuar?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>O Varnholt vai baixar a versão %1 e depois abrir o instalador com o aplicativo padrão do sistema. Continuar?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Modo escuro</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Usar o esquema de cores escuro em toda a interface</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Alterar o idioma do aplicativo (vale na hora)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Personalizar a cor de destaque do aplicativo (botões, destaques, paus/check).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Redefinir</translation>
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
            <translation>Licenças</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Os avisos de terceiros e os textos de licença estão na pasta 'licenses' ao lado do executável.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Abrir pasta de licenças</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Abrir avisos</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Versão atual: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconhecida</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Última verificação: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Atualização disponível: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Nenhuma atualização disponível.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Baixada</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Baixando: %1%</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Baixando…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Verificando...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Verificar atualizações</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Atualizando…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Instalar atualização</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Tempo de execução (vinculação dinâmica)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>A cor de destaque de botões e marcas. Os paus também a usam, a menos que pareça outro naipe.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>A aparência não foi salva: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Este idioma vale até o Varnholt ser fechado: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Máx., 1 thread</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 thread</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: sem donk bet no flop</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: sem donk bet no turn</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: sem donk bet no river</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: adicionar all-in no flop</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: adicionar all-in no turn</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: adicionar all-in no river</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: adicionar all-in no flop</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: adicionar all-in no turn</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: adicionar all-in no river</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: adicionar all-in se jam &lt; %1% do pote</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: adicionar all-in se jam &lt; %1% do pote</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iterações %1 • Alvo %2% (≈ %3) • Threads %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Pronto para resolver</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Iniciando o solver…</translation>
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
            <translation>Iteração %1 | explorabilidade=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizando</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Em execução</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Janela %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iterações: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Medindo...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Resolver</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Execute o solver CFR e acompanhe o progresso em tempo real.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuração</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Street</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Pote / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Alvo</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (teto %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Tamanhos de aposta</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Opções ativadas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Controles</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Resolvendo...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Iniciar resolução</translation>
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
            <translation>Processamento</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Threads de CPU usadas</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progresso</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>O solver terminou as iterações e agora está finalizando os resultados.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Métricas</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Decorrido</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Restante</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Explorabilidade</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Execuções recentes</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Nenhuma execução ainda — clique em Iniciar resolução para registrar uma aqui.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Falha</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Limite de iterações atingido: %1 de meta %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Limite de iterações</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>O spot dos resultados, resolvido de novo com seus travamentos de nós</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Suas alterações na página Preparação não fazem parte dele. “Iniciar resolução” ou F5 resolve o spot como está preparado agora.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sem rake</translation>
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
                <numerusform>Máx., %n thread</numerusform>
                <numerusform>Máx., %n threads</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>“%1”: separe as mãos com vírgulas</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>“%1” não é uma mão (escreva AA, AKs, T9o ou AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>“%1”: escreva primeiro o valor mais alto</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>“%1”: um par não é suited nem offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>“%1” contém a mesma carta duas vezes</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>“%1”: os dois extremos do intervalo precisam da mesma forma</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>“%1” não é um intervalo que o solver lê</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>“%1”: um peso é um número de 0 a 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>“%1”: um peso precisa de uma mão antes</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>“%1”: uma porcentagem vai de 0 a 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Nenhuma mão deste baralho tem peso acima de 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>“%1” não é um número inteiro de fichas acima de 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>“%1” passa do maior stack, %2 fichas</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Ranges padrão</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Ranges da população</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Ranges personalizados</translation>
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
            <translation>Carregar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Configurações do jogo</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Tamanho do pote</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Pote inicial</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>ex.: 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Stack efetivo</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Stack OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>ex.: 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Stack IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Prêmios</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Informe os prêmios de cada posição paga, separados por vírgulas, na ordem de classificação. Exemplo: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>ex.: 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Outros stacks</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Informe, separados por vírgulas, apenas os stacks dos demais jogadores, sem OOP e IP. Exemplo: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>ex.: 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>ex.: 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Limite de rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>ex.: 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Explorabilidade alvo (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>ex.: 0.10</translation>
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
            <translation>Tamanhos OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Tamanhos IP</translation>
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
            <translation>Apostas (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Aumentos (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Adicionar all-in</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Sem donk</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Copiar ajustes do OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Adicionar all-in se o jam for menor que</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>ex.: 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% do pote</translation>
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
            <translation>Limpar</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Ainda não há ranges.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Salvar o range atual…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importar range…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Adicionar pasta…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Excluir selecionado…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>ex.: AA, KK, AKs, QQ+ ou 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Preparação do projeto</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Configuração necessária</translation>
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
            <translation>RAM disponível: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Continuar para resolver →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Escolher carta</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carta do turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carta do river</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Carta do flop</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Remover carta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Variante de jogo</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Mudar para Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Mudar para Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Modelo de utilidade</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Mudar para cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Mudar para ICM</translation>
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
            <translation>3-bet do %1 vs 4-bet do %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 vs 3-bet do %2</translation>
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
            <translation>Cold call de 3b</translation>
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
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Adicionar pasta (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Adicionar pasta (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Tem certeza de que deseja excluir este perfil salvo?</translation>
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
            <translation>Pagar aumento</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Check atrás</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Escolha um perfil salvo:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Excluir range</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Excluir perfil de configurações</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Extremamente loose</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Desistir</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Nome da pasta:</translation>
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
            <translation>Importar range</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Falha na importação: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Falha na importação: o arquivo não contém mãos reconhecíveis.</translation>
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
            <translation>Carregar perfil de configurações</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Loose agressivo</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Reg mais loose</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maníaco</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Nome deste range:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Sem rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Nenhum range para importar.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Nenhum perfil salvo ainda.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Outros</translation>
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
            <translation>Digite um nome.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Selecione um perfil.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Nome do perfil:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Texto de range (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Salvar range IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Salvar range OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Salvar perfil de configurações</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>LAG padrão</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Reg mais tight</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Regs mais fracos</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>ex.: 100bb sem rake (rápido)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>ex.: open do BTN (próprio)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>ex.: BTN vs BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>ex.: BTN vs BB (padrão)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>erro desconhecido</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>vs RFI do %1</translation>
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
            <translation>Tamanhos em % do pote, separados por vírgulas; uma “,” sozinha significa nenhum</translation>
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
            <translation>Tem certeza de que deseja excluir esta pasta?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Tem certeza de que deseja excluir este range?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Não lido, deixado de fora: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Fora do Short Deck, deixado de fora: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>e mais %1</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Isso também excluirá %n item. Não é possível desfazer.</numerusform>
                <numerusform>Isso também excluirá %n itens. Não é possível desfazer.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>O perfil não foi salvo: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>O range não foi salvo: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>A pasta não foi salva: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Nada foi excluído: não é possível gravar na pasta nem no arquivo de configurações.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Outra janela do Varnholt está ocupada com as configurações. Tente novamente.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Excluir pasta</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>O board bloqueia todas as mãos deste range</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>O perfil não foi salvo: não é possível ler o arquivo de configurações.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>O range não foi salvo: não é possível ler o arquivo de configurações.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>A pasta não foi salva: não é possível ler o arquivo de configurações.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Nada foi excluído: não é possível ler o arquivo de configurações.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Árvore de jogo</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Distribuir %1</translation>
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
            <translation>Ações disponíveis</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Visão da estratégia</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>%1 age</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Distribuições</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Visão de range</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Jogar contra a solução</translation>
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
            <translation>Explorabilidade</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Frequências das ações</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Pote</translation>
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
            <translation>Estratégia por mão</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Modo padrão</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Modo de travamento de nó</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Categorias</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>%1 exibidas</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Detalhes das mãos</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Buscar (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Carregando combos…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Nenhum combo para exibir neste nó.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filtro: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Nenhum combo corresponde aos filtros.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Aleatória</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Travamento de nós</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>O travamento só está disponível em nós de decisão.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Mista</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>frequência</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>freq.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Limpar travas</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Resolver de novo</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Dica: digite as frequências acima e clique em uma mão da matriz para aplicar a estratégia mista.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Dica: escolha uma ação acima e clique em uma mão da matriz para travá-la.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Equity por mão</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV por mão</translation>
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
            <translation>Calculando distribuições…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Distribuições indisponíveis.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Calculando…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correto</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Errado — melhor: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Jogar contra a solução</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Papel: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Escolha um papel para começar</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Jogar como OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Jogar com ambos</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Jogar como IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Outra mão</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Parar treino</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Treinar spot</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Clique no turn/river para mudar</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Histórico de mãos</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Mãos</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumo</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Vencedor: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Ganho: %1   Rake: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>EV perdido: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Incorreta: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Correta: %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Carta do turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Carta do river</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Melhor para OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Melhor para IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV contra a solução (acumulado)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Ótimo</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Real</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Mão %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Ótimo: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Real: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV da mão: %1 (ót.) / %2 (real)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Perfeito</translation>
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
            <translation>Equidade OOP: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Equidade IP: %1</translation>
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
            <translation>Pote: %1</translation>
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
            <translation>Ação do OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 ganha %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Pote dividido</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Não salvo neste projeto — resolva de novo para estudar cada nó</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Aberto de %1 · nós salvos: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Não salvo neste projeto — resolva de novo para praticar</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>unidades de prêmio</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV por mão, em unidades de prêmio</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP: %1 unidades de prêmio</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP: %1 unidades de prêmio</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Nenhuma mão do range do adversário combina com esta carta. Escolha outra carta.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Escolha a carta do turn</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Escolha a carta do river</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>As distribuições são calculadas a partir da própria resolução, que um arquivo de projeto não guarda: resolva novamente para desenhá-las.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>As melhores cartas exigem resolver novamente: um arquivo de projeto não guarda os EVs pelos quais são escolhidas.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n mão</numerusform>
                <numerusform>%n mãos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n opção</numerusform>
                <numerusform>%n opções</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Carta aleatória do turn</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Carta aleatória do river</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Clique no turn para mudá-lo</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Clique no river para mudá-lo</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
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
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Substituir o arquivo?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>A pasta de “%1” não existe.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>“%1” não existe.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>“%1” é uma pasta.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Subir uma pasta</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Pasta pessoal</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>Nenhum arquivo correspondente nesta pasta</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Nome do arquivo ou caminho</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Nome do arquivo ou caminho para abrir</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>“%1” já existe. Substituí-lo?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Tamanhos de aposta OOP no flop</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Tamanhos de aumento OOP no flop</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Tamanhos de aposta OOP no turn</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Tamanhos de aumento OOP no turn</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Tamanhos de aposta OOP no river</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Tamanhos de aumento OOP no river</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Tamanhos de aposta IP no flop</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Tamanhos de aumento IP no flop</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Tamanhos de aposta IP no turn</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Tamanhos de aumento IP no turn</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Tamanhos de aposta IP no river</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Tamanhos de aumento IP no river</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>O board precisa de 3, 4 ou 5 cartas, cada uma com valor e naipe</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>O board tem a mesma carta duas vezes</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 estão vazios — digite tamanhos, ou “,” para nenhum</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>O range OOP não tem nenhuma mão</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>O range IP não tem nenhuma mão</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>O pote inicial deve ser maior que 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>O stack efetivo deve ser maior que 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>O stack OOP deve ter pelo menos uma ficha inteira</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>O stack IP deve ter pelo menos uma ficha inteira</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Prêmios ICM: informe prêmios em fichas inteiras, sem mais posições que jogadores</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Outros stacks: fichas inteiras, separadas por vírgulas</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Memória livre insuficiente para este spot</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Estimando a memória de que este spot precisa…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Primeiro inicie um projeto</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 salvo</translation>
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
            <translation>Alguns valores não foram carregados</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Estes valores do projeto estão fora do que seus campos aceitam; cada campo mantém o valor padrão.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>Não é possível estimar a memória de que este spot precisa: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Uma resolução está em andamento. Interrompê-la e fechar?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Interromper e fechar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>A carta %1 do board não está no baralho short deck (6 a A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 deve ser um número inteiro de %2 a %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 deve estar entre %2 e %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 somados não podem passar de %2</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Estes valores do perfil estão fora do que seus campos aceitam e não foram carregados.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>O tamanho do pote deve ser maior que 0</translation>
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
            <translation>Range OOP: o board bloqueia todas as mãos</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Range IP: o board bloqueia todas as mãos</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Salvar o projeto atual?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>O projeto atual tem resultados ou alterações de configuração não salvos. Salvá-los antes de continuar?</translation>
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
            <translation>Salvar…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Fora do intervalo: de %1 a %2. Mantido %3.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Sinal não permitido. Mantido %1.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Apenas números inteiros. Mantido %1.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Casas decimais demais: no máximo %1. Mantido %2.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>Não é um número. Mantido %1.</translation>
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
            <translation>Pré-flop</translation>
        </message>
    </context>
</TS>
