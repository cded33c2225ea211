.pragma library

// What each number of a solve may hold: one table for the set-up's fields, the solve gate, the
// controller's start and the project reader (the controller's build reads this file). Entries in
// the order a refusal is looked for; `stateKey` is the project record's key, `mapKey` the solve
// map's; `whole` numbers only where the field is; `unset` the value the shell holds for a field
// the project has not filled in (a cash project keeps its tournament stacks at 0). The target is
// in percent of the pot. The array is plain JSON.
var table = [
    { "stateKey": "maxIterations", "mapKey": "max_iterations", "low": 1, "high": 1000000, "whole": true },
    { "stateKey": "startingPot", "mapKey": "starting_pot", "low": 0.01, "high": 100000, "whole": false, "unset": 0 },
    { "stateKey": "effectiveStack", "mapKey": "effective_stack", "low": 0.01, "high": 100000, "whole": false, "unset": 0 },
    { "stateKey": "oopStack", "mapKey": "oop_stack", "low": 1, "high": 21474836, "whole": true, "unset": 0 },
    { "stateKey": "ipStack", "mapKey": "ip_stack", "low": 1, "high": 21474836, "whole": true, "unset": 0 },
    { "stateKey": "threadCount", "mapKey": "thread_count", "low": 1, "high": 1024, "whole": true },
    { "stateKey": "targetExploitability", "mapKey": "target_exploitability", "low": 0, "high": 100, "whole": false },
    { "stateKey": "rakePercent", "mapKey": "rake_percent", "low": 0, "high": 100, "whole": false },
    { "stateKey": "rakeCap", "mapKey": "rake_cap", "low": 0, "high": 1000000, "whole": true },
    { "stateKey": "oopAddAllInIfJamLtPct", "mapKey": "oop_add_all_in_jam_threshold_pct", "low": 0, "high": 1000, "whole": false },
    { "stateKey": "ipAddAllInIfJamLtPct", "mapKey": "ip_add_all_in_jam_threshold_pct", "low": 0, "high": 1000, "whole": false }
]

// Amounts the engine keeps as one sum, in the same hundredths of a chip as each number alone: the
// winner of a tournament hand ends with both stacks and the pot, and the prize model shares out
// the other players' chips. Judged where `utility` is the request's model, after each number has
// passed its own entry above; a list key adds up its items. `stateKey` is the field a refusal
// marks; `high` is in chips. The array is plain JSON, read by the controller as the one above.
var sums = [
    { "stateKey": "oopStack", "mapKeys": ["oop_stack", "ip_stack", "starting_pot"], "utility": "icm", "high": 21474836.47 },
    { "stateKey": "icmOtherStacksText", "mapKeys": ["icm_other_stacks"], "utility": "icm", "high": 21474836.47 }
]
