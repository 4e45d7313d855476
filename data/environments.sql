-- The three reference environments.
--
-- Sources (keys used below):
--   [M96]  Mackay, Di Guardo, Paterson & Cowan (1996), Environ. Toxicol. Chem.
--          15:1627-1637, Table 1 (the regional evaluative environment) R.
--   [M01]  Mackay (2001), Multimedia Environmental Models: The Fugacity Approach,
--          2nd ed., ch. 4-7 R (transport velocities, scavenging ratio).
--   [GLA]  US EPA & Government of Canada (1995), The Great Lakes: An Environmental
--          Atlas and Resource Book, 3rd ed., Lake Ontario physical features R.
--   [BE]   Beyer et al. (2000), ES&T 34:699 (regional mean wind 4 m/s) R.
--   [TGD]  European Commission (2003), Technical Guidance Document on Risk
--          Assessment, Part II (regional sediment depth) R.
--   [TM]   Trapp & Matthies (1995), ES&T 29:2333 (vegetation lipid, leaf MTC) R.
--   [AS]   Asner, Scurlock & Hicke (2003), Global Ecol. Biogeogr. 12:191 (LAI) R.
--   [WR]   Wright et al. (2004), Nature 428:821 (leaf mass per area) R.
-- Derived here (D):
--   Velocity_Air and Velocity_Water give the advective residence times
--   sqrt(area)/1000/velocity: ZRV air 100 h and water 1000 h; Ostrel air 20 h
--   (14.4 km/h = 4 m/s [BE]) and water 6 years (Lake Ontario retention [GLA]).
--   Every record carries the vegetation values (Density_Veg 1000, VegLipid 0.01
--   [TM], VegBiomass 2 kg/m2 from LAI 4.5 [AS] x 0.11 kg/m2 [WR] x 4 fresh/dry,
--   LeafAreaIndex 4.5 [AS], TransVel_13 3.6 m/h [TM], VegRain 0.2 from the
--   canopy interception literature R); they do nothing where Area_Veg is 0.
--   ZRV depths: soil 0.2 m and sediment 0.05 m, the Level III values of [M96].
-- Marks: R = after the cited source, to be confirmed against the original.

-- ZRV - standard environment: [M96] Table 1 and [M01]; 25 C; aerosol, particle and solids densities 2400 kg/m3 [M96]
INSERT INTO Environment (EnvName, EnvTemp, Area_Air, Area_Wat, Area_Veg, Depth_Air, Depth_Wat, Depth_Soil, Depth_Sed, Velocity_Air, Velocity_Water, VolFract_A_aer, VolFract_W_susSed, VolFract_W_fish, VolFract_Soi_air, VolFract_Soi_wat, VolFract_Soi_solid, VolFract_Sed_wat, VolFract_Sed_solid, Density_A_aer, Density_W_susSed, Density_W_Fish, Density_Soi_solid, Density_Sed_solid, Density_Veg, OrgCarb_Soil, OrgCarb_Sed, OrgCarb_SusSed, FishLipid, VegLipid, VegBiomass, LeafAreaIndex, TransVel_1, TransVel_2, TransVel_3, TransVel_4, TransVel_5, TransVel_6, TransVel_7, TransVel_8, TransVel_9, TransVel_10, TransVel_11, TransVel_12, TransVel_13, Scavenging, VegRain)
VALUES ('ZRV - standard environment',25,1E+11,1E+10,0,1000,20,0.2,0.05,3.162278,0.1,2E-11,5E-06,1E-06,0.2,0.3,0.5,0.8,0.2,2400,2400,1000,2400,2400,1000,0.02,0.04,0.2,0.05,0.01,2,4.5,5,0.05,9.7E-05,10.8,0.02,1E-05,5,1E-04,4.6E-08,1.1E-08,3.9E-05,2.3E-08,3.6,200000,0.2);

-- ZRV environment with vegetation added: the standard environment with vegetation on all soil (Area_Veg 1, D)
INSERT INTO Environment (EnvName, EnvTemp, Area_Air, Area_Wat, Area_Veg, Depth_Air, Depth_Wat, Depth_Soil, Depth_Sed, Velocity_Air, Velocity_Water, VolFract_A_aer, VolFract_W_susSed, VolFract_W_fish, VolFract_Soi_air, VolFract_Soi_wat, VolFract_Soi_solid, VolFract_Sed_wat, VolFract_Sed_solid, Density_A_aer, Density_W_susSed, Density_W_Fish, Density_Soi_solid, Density_Sed_solid, Density_Veg, OrgCarb_Soil, OrgCarb_Sed, OrgCarb_SusSed, FishLipid, VegLipid, VegBiomass, LeafAreaIndex, TransVel_1, TransVel_2, TransVel_3, TransVel_4, TransVel_5, TransVel_6, TransVel_7, TransVel_8, TransVel_9, TransVel_10, TransVel_11, TransVel_12, TransVel_13, Scavenging, VegRain)
VALUES ('ZRV environment with vegetation added',25,1E+11,1E+10,1,1000,20,0.2,0.05,3.162278,0.1,2E-11,5E-06,1E-06,0.2,0.3,0.5,0.8,0.2,2400,2400,1000,2400,2400,1000,0.02,0.04,0.2,0.05,0.01,2,4.5,5,0.05,9.7E-05,10.8,0.02,1E-05,5,1E-04,4.6E-08,1.1E-08,3.9E-05,2.3E-08,3.6,200000,0.2);

-- Ostrel Environment: the Lake Ontario drainage basin. Areas (82 990 km2 total, 18 960 km2 water) and mean depth 86 m [GLA];
-- 8 C from the Toronto, Kingston and Rochester climate normals R; sediment 0.03 m [TGD]; suspended solids about 1 mg/L
-- offshore (R), so VolFract_W_susSed = 1E-3 / 2400 (D); everything else at the evaluative values of [M96]/[M01]
INSERT INTO Environment (EnvName, EnvTemp, Area_Air, Area_Wat, Area_Veg, Depth_Air, Depth_Wat, Depth_Soil, Depth_Sed, Velocity_Air, Velocity_Water, VolFract_A_aer, VolFract_W_susSed, VolFract_W_fish, VolFract_Soi_air, VolFract_Soi_wat, VolFract_Soi_solid, VolFract_Sed_wat, VolFract_Sed_solid, Density_A_aer, Density_W_susSed, Density_W_Fish, Density_Soi_solid, Density_Sed_solid, Density_Veg, OrgCarb_Soil, OrgCarb_Sed, OrgCarb_SusSed, FishLipid, VegLipid, VegBiomass, LeafAreaIndex, TransVel_1, TransVel_2, TransVel_3, TransVel_4, TransVel_5, TransVel_6, TransVel_7, TransVel_8, TransVel_9, TransVel_10, TransVel_11, TransVel_12, TransVel_13, Scavenging, VegRain)
VALUES ('Ostrel Environment',8,8.299E+10,1.896E+10,0,1000,86,0.2,0.03,14.4,0.00261977,2E-11,4.17E-07,1E-06,0.2,0.3,0.5,0.8,0.2,2400,2400,1000,2400,2400,1000,0.02,0.04,0.2,0.05,0.01,2,4.5,5,0.05,9.7E-05,10.8,0.02,1E-05,5,1E-04,4.6E-08,1.1E-08,3.9E-05,2.3E-08,3.6,200000,0.2);

