-- An extra prop for each ember relic. No rule reads this table.

INSERT INTO SpecialProp (itemID, type, num) VALUES
    (405, 1, 100000),  -- attack
    (406, 3, 20),      -- crit chance
    (407, 2, 25),      -- speed
    (408, 4, 50);      -- crit damage
