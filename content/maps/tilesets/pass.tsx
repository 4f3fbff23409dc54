<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->
<!-- Passability of the 8-pixel cells: paint on "pass" for the whole tile, on "pass-tl" .. "pass-br" for one quarter. -->
<tileset version="1.10" tiledversion="1.10.2" name="pass" tilewidth="16" tileheight="16" tilecount="15" columns="15">
 <image source="pass.png" width="240" height="16"/>
 <tile id="0">
  <properties>
   <property name="pass" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="pass" type="int" value="13"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="pass" type="int" value="12"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="pass" type="int" value="-1"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="pass" type="int" value="1"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="pass" type="int" value="2"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="pass" type="int" value="3"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="pass" type="int" value="4"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="pass" type="int" value="5"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="pass" type="int" value="6"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="pass" type="int" value="7"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="pass" type="int" value="8"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="pass" type="int" value="9"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="pass" type="int" value="10"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="pass" type="int" value="11"/>
  </properties>
 </tile>
</tileset>
