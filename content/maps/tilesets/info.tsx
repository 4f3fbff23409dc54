<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->
<!-- Info values: tile n writes the value n (text id of a sign, content of a chest). -->
<tileset version="1.10" tiledversion="1.10.2" name="info" tilewidth="16" tileheight="16" tilecount="256" columns="16">
 <image source="info.png" width="256" height="256"/>
</tileset>
