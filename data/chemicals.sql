-- The chemicals shipped with the program, all at 25 C.
--
-- Sources (keys used in the comment beside each record):
--   MW     computed from the formula with IUPAC standard atomic weights.
--   MP     CRC Handbook, Physical Constants of Organic Compounds [CRC].
--   VP     liquids: Landolt-Boernstein IV/20 Antoine fits [LB], Poling et al. 2001
--          [PO], Perry Table 2-8 / DIPPR 101 [PE]; solids: LB sublimation fits.
--   S      Mackay, Shiu, Ma & Lee (2006), Handbook of Physical-Chemical Properties
--          and Environmental Fate for Organic Chemicals, 2nd ed. [HB], or HSDB.
--   LogKow SRC PhysProp experimental values, cross-checked against CRC.
--   DelHv  Kaw enthalpy from Sander (2015), Atmos. Chem. Phys. 15:4399 [SA].
--   DelHs  0 for all: Kow treated as temperature-independent (D).
--   HLAir  "from k_OH": t1/2 = 0.693 / (k_OH * 7.5E5 cm-3 * 3600 s/h), k_OH from
--          Atkinson 1989 / Atkinson & Arey 2003 [AT] or Brubaker & Hites 1998 [BH];
--          other half-lives: classes of [HB].
--   HLVeg  equal to HLWater (D): no compiled source exists.
--   Ae*    air 0 kJ/mol (k_OH varies < 4 kJ/mol); water, soil, sediment and
--          vegetation 65.4 kJ/mol, the EFSA default (EFSA Journal 2008, 622) R.
-- Marks: ok = checked against retrievable data; R = after the cited source, to be
-- confirmed against the original; D = derived here, with the reason given.

-- Type 1: physical-chemical properties.
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Benzene','1',78.11,25,1780,12700,2.13,5.5,0,29.1,210,170,550,1700,170,0,65.4,65.4,65.4,65.4); -- CAS 71-43-2. VP: LB/PO/PE fits (12 640-12 690 Pa) ok; S: HB R (HSDB 1790); HLAir from k_OH 1.22E-12 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Toluene','1',92.14,25,515,3800,2.73,-95,0,31.6,46,550,1700,5500,550,0,65.4,65.4,65.4,65.4); -- CAS 108-88-3. VP: LB/PO/PE fits ok; S: HB R (HSDB 526); HLAir from k_OH 5.63E-12 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Chlorobenzene','1',112.56,25,484,1580,2.84,-45.2,0,28.7,333,550,1700,5500,550,0,65.4,65.4,65.4,65.4); -- CAS 108-90-7. VP: LB/PO/PE fits (1567-1600 Pa) ok; S: HB R (HSDB 498); HLAir from k_OH 7.7E-13 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Naphthalene','1',128.17,25,31,10.4,3.3,80.2,0,41.6,12,170,1700,5500,170,0,65.4,65.4,65.4,65.4); -- CAS 91-20-3. VP: sublimation fit ok (LB 11.0); S: HB R; CRC log Kow 3.34; HLAir from k_OH 2.16E-11 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Phenanthrene','1',178.23,25,1.1,0.02,4.46,99,0,34.9,8.3,550,5500,17000,550,0,65.4,65.4,65.4,65.4); -- CAS 85-01-8. VP: LB sublimation fit 0.0194 ok; S: HB R; CRC log Kow 4.52; HLAir from gas-phase k_OH 3.1E-11 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Pyrene','1',202.26,25,0.132,6E-04,4.88,150.6,0,43.2,170,1700,17000,55000,1700,0,65.4,65.4,65.4,65.4); -- CAS 129-00-0. VP: LB fit 5.5E-4 ok; S: HB R; CRC log Kow 5.08; HLAir: HB class (particle-bound) R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Benzo[a]pyrene','1',252.32,25,0.0038,7E-07,6.13,179,0,68.2,170,1700,17000,55000,1700,0,65.4,65.4,65.4,65.4); -- CAS 50-32-8. VP: LB fit 7.5E-7 ok; S: HB R (HSDB 0.0016); DelHv: single SA entry; HLAir: HB class R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Hexachlorobenzene','1',284.77,25,0.005,0.0023,5.73,230,0,50.7,9500,55000,55000,55000,55000,0,65.4,65.4,65.4,65.4); -- CAS 118-74-1. VP: HB R (H = 131, top of SA range 53-154); S: HB R; CRC log Kow 5.47; HLAir from k_OH 2.7E-14 [BH] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Lindane','1',290.81,25,7.3,0.0068,3.72,115,0,46.2,1350,1700,5500,17000,1700,0,65.4,65.4,65.4,65.4); -- gamma-HCH, CAS 58-89-9. VP: LB sublimation fit ok; S: HB R; DelHv: single SA entry; HLAir from k_OH 1.9E-13 [BH] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('PCB-52','1',291.98,25,0.03,0.0026,6.09,87,0,53.2,1700,17000,55000,55000,17000,0,65.4,65.4,65.4,65.4); -- CAS 35693-99-3. MP: handbook R; VP: LB fit ok; S: HB R (PhysProp 0.015 contradicts SA); half-lives: HB classes R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('PCB-153','1',360.86,25,0.00095,5.8E-05,6.92,103.5,0,59.9,5500,55000,55000,55000,55000,0,65.4,65.4,65.4,65.4); -- CAS 35065-27-1. VP: D, set so that VP/S equals SA's H of 22 Pa m3/mol; S: HB R; log Kow: Hawker & Connell 1988 R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('1,1,1-Trichloroethane','1',133.4,25,1300,16500,2.49,-30,0,29.9,25700,5500,5500,17000,5500,0,65.4,65.4,65.4,65.4); -- CAS 71-55-6. VP: LB/PO/PE fits ok; S: HB R (HSDB 1290); HLAir from k_OH 1.0E-14 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Trichloroethylene','1',131.38,25,1100,9900,2.42,-84.7,0,33.3,117,1700,1700,5500,1700,0,65.4,65.4,65.4,65.4); -- CAS 79-01-6. VP: LB/PO/PE fits ok; S: HB R (HSDB 1280); CRC log Kow 2.53; HLAir from k_OH 2.2E-12 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Tetrachloroethylene','1',165.82,25,206,2470,3.4,-22.2,0,34.9,1510,5500,5500,17000,5500,0,65.4,65.4,65.4,65.4); -- CAS 127-18-4. VP: HSDB 18.5 mm Hg (LB fit 2420); S: PhysProp/HSDB R; CRC log Kow 2.88; HLAir from k_OH 1.7E-13 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('p,p''-DDT','1',354.48,25,0.0055,2E-05,6.91,109,0,59.9,170,5500,17000,55000,5500,0,65.4,65.4,65.4,65.4); -- CAS 50-29-3. VP: HSDB R (2.1E-5 at 20 C; favoured by the H check); S: HB R; DelHv: single SA entry; HLAir: HB class R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Atrazine','1',215.68,25,34.7,3.85E-05,2.61,177,0,50,55,1700,1700,5500,1700,0,65.4,65.4,65.4,65.4); -- CAS 1912-24-9. VP: HSDB 2.89E-7 mm Hg R; S: HSDB (26 C) R; DelHv: D, generic mid value (none in SA); HL: HB classes R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Chlorpyrifos','1',350.57,25,1.4,0.0027,4.96,43,0,62.4,2.8,550,1700,5500,550,0,65.4,65.4,65.4,65.4); -- CAS 2921-88-2. VP: HSDB 2.03E-5 mm Hg R; S: HSDB 1.4 mg/L R; DelHv: single SA entry; HLAir from k_OH 9.1E-11 [AT] R
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, DelHs, DelHv, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h, AeAir, AeWater, AeSoil, AeSed, AeVeg) VALUES ('Methanol','1',32.04,25,1.083E+06,16900,-0.77,-97.5,0,42.4,285,55,55,170,55,0,65.4,65.4,65.4,65.4); -- CAS 67-56-1. VP: LB/PO/PE fits ok; S: D, pseudo-solubility VP*MW/H with SA's H = 0.50 (miscible); HLAir from k_OH 9.0E-13 [AT] R

-- Type 2: partition coefficients against water. Kd: Allison & Allison (2005),
-- EPA/600/R-05/074 R; lead Ksoil also inside US EPA (1999) 402-R-99-004B Table F.2 ok.
-- BCF: order-of-magnitude choice (D; McGeer et al. 2003, ETC 22:1017 R).
-- Kaer_wat: D, aerosol treated like soil solids (Kd_soil * 2400/1000).
-- Kveg_wat: D, 0.2 * Bv * Kd_soil with Bv from Baes et al. (1984), ORNL-5786 R.
-- Half-lives 1E+11 h: elements do not degrade.
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat, Kveg_wat, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h) VALUES ('Lead (Pb2+)','2',207.2,25,0,5000,1.3E+05,4E+05,50,12000,45,1E+11,1E+11,1E+11,1E+11,1E+11); -- log Kd soil 3.7, sediment 5.1, particles 5.6 [EPA05] R; Bv 0.045
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat, Kveg_wat, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h) VALUES ('Cadmium (Cd2+)','2',112.41,25,0,800,4000,5E+04,100,1920,88,1E+11,1E+11,1E+11,1E+11,1E+11); -- log Kd soil 2.9, sediment 3.6, particles 4.7 [EPA05] R; Bv 0.55

-- Type 3: partition coefficients against air, computed for the standard
-- environment (organic carbon 0.02 / 0.04 / 0.20, solids 2400 kg/m3):
-- log Kaw 3.16 and log Koa 4.95 from Xu & Kropscott (2014), ETC 33:2702 R;
-- log Koc 5.17 from Kozerski et al. (2014), ETC 33:1937 R; Kwat_air = 1/Kaw,
-- Ksoil/Ksed/Kpart_air = 2.4 * foc * Koc / Kaw, KFish_air = 0.05 Koa,
-- Kveg_air = 0.01 Koa, Kaer_air = 6E6 / P_L with P_L about 20 Pa (D).
-- HLAir from k_OH 1.55E-12 (Atkinson 1991, ES&T 25:863) R; HLWater: hydrolysis
-- about 70 d R; HLSoil: class 6 (D); HLSed: persistent, > 1000 d R; HLVeg = HLWater.
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air, Kveg_air, HLAir_h, HLWater_h, HLSoil_h, HLSed_h, HLVeg_h) VALUES ('Decamethylcyclopentasiloxane (D5)','3',370.77,25,6.92E-04,4.91,9.82,49.1,4456,3E+05,891,166,1700,1700,55000,1700); -- D5, CAS 541-02-6
