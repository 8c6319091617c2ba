"""Every module here is one step of the cook. It has:

INPUTS         the files and folders that it reads, from the project's root; it runs when one of them changed
cook(project)  returns its assets as {asset id: bytes}; slow work goes through project.cache and project.parallel
"""
